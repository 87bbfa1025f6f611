/* SPDX-License-Identifier: MIT */
/*
 * tarnvel: does the calling process run set-ID?
 *
 * TARNVEL_issetugid() returns 1 when the effective user ID differs from the
 * real one, or the effective group ID from the real one, and 0 otherwise,
 * asked afresh at every call.  The full contract: man TARNVEL_issetugid.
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
