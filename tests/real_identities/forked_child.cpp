// SPDX-License-Identifier: MIT
#include "forked_child.hpp"

#include <sys/wait.h>

#include <cerrno>
#include <exception>
#include <string>
#include <system_error>

#include "child_process.h"

namespace tarnvel_test
{
namespace
{

// The callback handed to child_run: context points to the std::function of run_in_child, and the
// body's text goes to output_fd. A std::exception becomes text here instead of unwinding into
// child_run.
int run_body(void* context, int output_fd)
{
    const auto& body = *static_cast<const std::function<std::string()>*>(context);
    int status = 0;
    std::string result;
    try {
        result = body();
    } catch (const std::exception& e) {
        result = std::string("child failed: ") + e.what();
        status = 1;
    }
    return child_write_all(output_fd, result.data(), result.size()) == 0 ? status : 1;
}

} // namespace

std::string run_in_child(const std::function<std::string()>& body)
{
    char output[4096];
    int status = 0;
    // The cast only fits the void* parameter; run_body restores the const before it calls the
    // body.
    if (child_run(run_body, const_cast<std::function<std::string()>*>(&body), output, sizeof output,
                  &status) != 0) {
        return "child failed: fork: " + std::system_category().message(errno);
    }
    // Taken as a C string, so the result ends at the first null byte.
    std::string result(output);
    if (WIFSIGNALED(status))
        return "child failed: killed by signal " + std::to_string(WTERMSIG(status));
    // Status 1 with a "child failed:" text is a body that threw, and its message is returned as it
    // stands.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && result.rfind("child failed:", 0) != 0)) {
        return "child failed: exit status " + std::to_string(WEXITSTATUS(status)) + ": " + result;
    }
    return result;
}

} // namespace tarnvel_test
