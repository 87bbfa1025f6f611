/* SPDX-License-Identifier: MIT */
/*
 * tarnvel: does the calling process run set-ID?
 *
 * TARNVEL_issetugid() returns 1 when the effective user ID differs from the
 * real user ID, or the effective group ID from the real group ID, and 0
 * otherwise.  It asks the system afresh at every call and answers from the
 * identities the process holds at that moment; nothing is cached.
 *
 * It consults nothing else: not the saved set-user-ID or set-group-ID, not
 * the supplementary groups, not privileges gained in other ways (such as
 * file capabilities), and not how the process was started.  A process that
 * started set-ID and has since made its IDs equal answers 0.
 *
 * It cannot fail, sets no error state, and may be called from any thread
 * at any time.
 */
#ifndef TARNVEL_UID_H
#define TARNVEL_UID_H

#if defined(__GNUC__) || defined(__clang__)
#define TARNVEL_API __attribute__((visibility("default")))
#else
#define TARNVEL_API
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
#define TARNVEL_NOEXCEPT noexcept
#else
#define TARNVEL_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 1 if the process runs set-ID, 0 if not; never any other value. */
TARNVEL_API int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* TARNVEL_UID_H */
