// SPDX-License-Identifier: MIT
#include "identity_changes.hpp"

#include <tarnvel/uid.h>

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace tarnvel_test
{
namespace
{

// Reads errno straight after the failed call, before anything else can overwrite it.
void check(int rc, const char* what)
{
    if (rc != 0) throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

// An empty vector passes a count of 0, which drops every supplementary group.
void set_groups(const std::vector<gid_t>& groups)
{
    check(setgroups(groups.size(), groups.data()), "setgroups");
}

void set_gids(gid_t real, gid_t effective, gid_t saved)
{
    check(setresgid(real, effective, saved), "setresgid");
}

// Comes last when a body also changes groups: without root, setgroups and most group ID changes
// fail.
void set_uids(uid_t real, uid_t effective, uid_t saved)
{
    check(setresuid(real, effective, saved), "setresuid");
}

std::string answer() { return std::to_string(TARNVEL_issetugid()); }

} // namespace tarnvel_test
