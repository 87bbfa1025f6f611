// SPDX-License-Identifier: MIT
// Running test bodies in a forked child, so that identity changes never
// reach the test process itself.
#ifndef TARNVEL_TESTS_FORKED_CHILD_HPP
#define TARNVEL_TESTS_FORKED_CHILD_HPP

#include <functional>
#include <string>

namespace tarnvel_test
{

// Runs body in a forked child and returns the string it returned.  A body
// that throws, or a child that dies, yields a message that starts with
// "child failed:", which no expected answer matches.
std::string run_in_child(const std::function<std::string()>& body);

} // namespace tarnvel_test

#endif
