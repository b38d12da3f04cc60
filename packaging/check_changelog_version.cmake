# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the newest changelog entry is not for the version being built.
# Usage: cmake -DCHANGELOG=changelog -DVERSION=1.2.3 -P check_changelog_version.cmake
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
wirecalc_read_changelog(${CHANGELOG} changelog_version changelog_date)
if(NOT changelog_version STREQUAL VERSION)
  message(FATAL_ERROR "the newest entry of ${CHANGELOG} is for ${changelog_version}, "
    "but the project version is ${VERSION}: add an entry for ${VERSION} at the top")
endif()
message(STATUS "changelog: ${changelog_version} of ${changelog_date}, the project version")
