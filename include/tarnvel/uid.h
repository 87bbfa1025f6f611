/* SPDX-License-Identifier: MIT */
/*
 * tarnvel: TARNVEL_issetugid() tells whether the calling process runs set-ID.
 * The contract is the manual page: man 3 TARNVEL_issetugid.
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

TARNVEL_API int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* TARNVEL_UID_H */
