# SPDX-License-Identifier: GPL-3.0-or-later
# What a Debian system expects beside the programs: the copyright file and
# the changelog under share/doc, the manual pages, and the bash completion.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(WIRECALC_GZIP gzip REQUIRED)
set(doc_build_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)
set(man_build_dir ${CMAKE_CURRENT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${doc_build_dir} ${man_build_dir} ${CMAKE_CURRENT_BINARY_DIR}/compressed)

configure_file(copyright.in ${doc_build_dir}/copyright @ONLY)
install(FILES ${doc_build_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Sets compressed_var to SOURCE compressed in the build folder, without name
# or time stamp (-n), so that the same source packs to the same bytes.
function(wirecalc_gzip source compressed_var)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${WIRECALC_GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(${compressed_var} ${copy}.gz PARENT_SCOPE)
endfunction()

wirecalc_gzip(${PROJECT_SOURCE_DIR}/changelog changelog_gz)
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# wirecalc-cli's page is made from its own --help, so the two cannot differ.
add_custom_command(OUTPUT ${man_build_dir}/wirecalc-cli.1
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/man/help_to_man.py
    ${man_build_dir}/wirecalc-cli.1 $<TARGET_FILE:wirecalc-cli>
    "wirecalc ${PROJECT_VERSION}" ${WIRECALC_RELEASE_DATE}
    "the wirecalc calculation and cable sizing from the command line and over CSV" "wirecalc(1)"
  DEPENDS wirecalc-cli ${CMAKE_CURRENT_SOURCE_DIR}/man/help_to_man.py
  COMMENT "Making the manual page of wirecalc-cli from its --help"
  VERBATIM)
wirecalc_gzip(${man_build_dir}/wirecalc-cli.1 cli_page_gz)
set(man_pages ${cli_page_gz})
if(TARGET wirecalc)
  configure_file(man/wirecalc.1.in ${man_build_dir}/wirecalc.1 @ONLY)
  wirecalc_gzip(${man_build_dir}/wirecalc.1 window_page_gz)
  list(APPEND man_pages ${window_page_gz})
endif()
if(TARGET wirecalc-sizing)
  configure_file(man/wirecalc-sizing.1.in ${man_build_dir}/wirecalc-sizing.1 @ONLY)
  wirecalc_gzip(${man_build_dir}/wirecalc-sizing.1 sizing_page_gz)
  list(APPEND man_pages ${sizing_page_gz})
endif()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(wirecalc_documentation ALL DEPENDS ${changelog_gz} ${man_pages})

# bash-completion loads a command's completion on first use from
# share/bash-completion/completions/<command>.
install(FILES completion/wirecalc-cli.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME wirecalc-cli)
