# The .deb for Debian 12, made by `cpack -G DEB` in a build configured for the prefix /usr (see
# scripts/package): the program, its menu entry, icons, AppStream data and manual page, and the
# copyright file and changelog that every Debian package carries. It depends on the packages of
# the libraries the program links (found by dpkg-shlibdeps), on Qt's translations for Qt's own
# texts in German and on Wine's fonts, where the design font comes from; it recommends Wine, under
# which VirtualDub runs.
set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/scriptlotse)
set(_debian_dir ${PROJECT_BINARY_DIR}/debian)
configure_file(cmake/debian/copyright.in ${_debian_dir}/copyright @ONLY)
configure_file(cmake/debian/changelog.in ${_debian_dir}/changelog @ONLY)
# Compressed as Debian wants them: best compression, no name or time stamp inside.
set(_compressed "")
foreach(file ${_debian_dir}/changelog ${PROJECT_SOURCE_DIR}/cmake/debian/scriptlotse.1)
    get_filename_component(_name ${file} NAME)
    add_custom_command(OUTPUT ${_debian_dir}/${_name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${_debian_dir}/gz/${_name}
        COMMAND gzip -9nf ${_debian_dir}/gz/${_name}
        COMMAND ${CMAKE_COMMAND} -E rename ${_debian_dir}/gz/${_name}.gz ${_debian_dir}/${_name}.gz
        DEPENDS ${file} VERBATIM)
    list(APPEND _compressed ${_debian_dir}/${_name}.gz)
endforeach()
add_custom_target(debian_documents ALL DEPENDS ${_compressed})
install(FILES ${_debian_dir}/copyright ${_debian_dir}/changelog.gz DESTINATION ${_doc_dir})
install(FILES ${_debian_dir}/scriptlotse.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scriptlotse)
set(CPACK_PACKAGE_VENDOR "${SCRIPTLOTSE_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${SCRIPTLOTSE_AUTHOR} <${SCRIPTLOTSE_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "write an AviSynth script for a video and open it in VirtualDub")
set(CPACK_PACKAGE_DESCRIPTION
    "Scriptlotse is a small tool for video hobbyists. Pick a video and a frame rate,
and it writes a one-line AviSynth script for the video and starts VirtualDub
with that script, under Wine on Linux. Its settings live in a small text file
in the directory it was started from. The interface speaks German and English
and switches at run time.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SCRIPTLOTSE_WEB}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-wine")
# What the Wayland frame needs of the system beside what dpkg-shlibdeps finds
# (src/platform/wayland/).
get_property(_frame_depends GLOBAL PROPERTY SCRIPTLOTSE_FRAME_DEPENDS)
if(_frame_depends)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${_frame_depends}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS wine)
set(CPACK_STRIP_FILES ON)
# Installed as the package will be, into /usr under DESTDIR, whatever the build's own prefix: the
# menu entry names the program by its path under /usr, not under CPack's staging directory.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/dist)
include(CPack)
