# What `cmake --install` puts on a machine and how CPack wraps it into a Debian package.
# Everything the program needs is in the "stumpticker" component; the package takes that
# component only, so nothing built for tests or benchmarks can slip into it.

include(GNUInstallDirs)

set(STUMPTICKER_HOMEPAGE_URL "https://stumpticker.example.org/"
    CACHE STRING "Project home page, named in the AppStream metainfo and the package")

set(STUMPTICKER_APPSTREAM_ID org.example.stumpticker)
set(stumpticker_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS stumpticker
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT stumpticker)

install(FILES ${stumpticker_packaging_dir}/stumpticker.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT stumpticker)

foreach(size 32 128)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/stumpticker-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME stumpticker.png
        COMPONENT stumpticker)
endforeach()

configure_file(${stumpticker_packaging_dir}/${STUMPTICKER_APPSTREAM_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${STUMPTICKER_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${STUMPTICKER_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT stumpticker)

# Debian looks for the licence here.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/stumpticker
    RENAME copyright
    COMPONENT stumpticker)

# Written to the CPack configs as they are, so regexes and quotes survive.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stumpticker)
set(CPACK_PACKAGE_VENDOR "The Stumpticker developers")
set(CPACK_PACKAGE_CONTACT "The Stumpticker developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack indents each line of this for the control file; Debian wants them short.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Stumpticker shows the day's cricket in one small borderless window. It"
    "downloads a live-scores RSS feed every 30 seconds, lists the matches with"
    "their count and shows the score of the selected match.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};stumpticker;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Stumpticker developers")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${STUMPTICKER_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws its text in these fonts; shlibdeps cannot know that.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# A click on the publisher's logo opens the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A source tarball is the tracked tree, never anyone's build directories.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.cache/" "/build[^/]*/")

include(CPack)
