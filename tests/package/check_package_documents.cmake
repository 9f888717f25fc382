# SPDX-License-Identifier: GPL-3.0-or-later
# The documents in the Debian package, as a user reads them: each manual page
# renders with man without a single warning and names the program and its version;
# the changelog's newest entry is the package's version, by the package's maintainer.
# The manual pages name the project's version (VERSION), the changelog the package's
# (DEBIAN_VERSION), the same for the release itself.
# cmake -DDEB= -DROOT=<folder to unpack it in> -DPACKAGE= -DVERSION= -DDEBIAN_VERSION= -DEXECUTABLE= -P check_package_documents.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake)
set(root ${ROOT})
file(REMOVE_RECURSE ${root})
execute_process(COMMAND dpkg-deb -x ${DEB} ${root} COMMAND_ERROR_IS_FATAL ANY)

# The page in English, and the French one beside it: "NAME" and "NOM" head the
# line that whatis and apropos read.
foreach(page IN ITEMS "man/man6|NAME|alphabet picture book" "man/fr/man6|NOM|livre d'images de l'alphabet")
  string(REPLACE "|" ";" page "${page}")
  list(GET page 0 folder)
  list(GET page 1 name_heading)
  list(GET page 2 summary)
  set(file ${root}/usr/share/${folder}/${EXECUTABLE}.6.gz)
  if(NOT EXISTS ${file})
    message(SEND_ERROR "no manual page ${file}")
    continue()
  endif()
  # Fixed width and no locale of the machine's own; every groff warning is reported.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
      man --warnings -E UTF-8 -l ${file}
    OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE status)
  expect_equal("man's status for ${folder}" "${status}" 0)
  expect_equal("man's warnings for ${folder}" "${warnings}" "")
  expect_match("the head of ${folder}" "${text}" "^TIRELOU\\(6\\) ")
  expect_match("the name line of ${folder}" "${text}" "\n${name_heading}\n +${EXECUTABLE} - ${summary}")
  expect_match("the foot of ${folder}" "${text}" "\nTirelou ${VERSION} +[0-9]+-[0-9]+-[0-9]+ +TIRELOU\\(6\\)\n*$")
endforeach()

set(changelog ${root}/usr/share/doc/${PACKAGE}/changelog)
execute_process(COMMAND gzip -dc ${changelog}.gz OUTPUT_FILE ${changelog} COMMAND_ERROR_IS_FATAL ANY)
foreach(field IN ITEMS Source Version Maintainer)
  execute_process(COMMAND dpkg-parsechangelog -l ${changelog} -S ${field}
    OUTPUT_VARIABLE entry_${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND dpkg-deb -f ${DEB} Maintainer OUTPUT_VARIABLE maintainer
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
expect_equal("the changelog's package" "${entry_Source}" ${PACKAGE})
expect_equal("the changelog's newest version" "${entry_Version}" ${DEBIAN_VERSION})
expect_equal("the changelog's newest entry's maintainer" "${entry_Maintainer}" "${maintainer}")
