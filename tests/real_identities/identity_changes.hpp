// SPDX-License-Identifier: MIT
// Identity changes for the bodies of forked children, and the answer they
// see.
#ifndef TARNVEL_TESTS_IDENTITY_CHANGES_HPP
#define TARNVEL_TESTS_IDENTITY_CHANGES_HPP

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarnvel_test
{

constexpr uid_t unchanged_uid = static_cast<uid_t>(-1);
constexpr gid_t unchanged_gid = static_cast<gid_t>(-1);

// Each throws std::system_error on failure; an ID of -1 is left unchanged.
void set_groups(const std::vector<gid_t>& groups);
void set_gids(gid_t real, gid_t effective, gid_t saved);
void set_uids(uid_t real, uid_t effective, uid_t saved);

// TARNVEL_issetugid() as text: "0", "1", or the odd value it returned.
std::string answer();

} // namespace tarnvel_test

#endif
