# What `cmake --install` puts on a machine and how CPack wraps it into a Debian package.
# Everything the program needs is in the "stumpticker" component; the package takes that
# component and the "debian" one, which holds only the package's changelog, so nothing
# built for tests or benchmarks can slip into it.

include(GNUInstallDirs)

set(STUMPTICKER_HOMEPAGE_URL "https://stumpticker.example.org/"
    CACHE STRING "Project home page, named in the AppStream metainfo and the package")

set(STUMPTICKER_PACKAGE_MAINTAINER "Stumpticker developers <maintainers@stumpticker.example.org>"
    CACHE STRING "Maintainer field of the Debian package: a name and a mail address")

# Files and directories keep Debian's modes whatever the umask of whoever installs or packs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(STUMPTICKER_APPSTREAM_ID org.example.stumpticker)
set(stumpticker_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(stumpticker_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/stumpticker)
set(stumpticker_generated_dir ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS stumpticker
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT stumpticker)

# The translations, one file a language, where the program looks beside its own folder.
install(FILES ${STUMPTICKER_QM_FILES}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/stumpticker/translations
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
    ${stumpticker_generated_dir}/${STUMPTICKER_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${stumpticker_generated_dir}/${STUMPTICKER_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT stumpticker)

# Debian's machine-readable copyright file, made from LICENSE so the two cannot drift: the
# licence's copyright line, and its permission text as the Expat licence paragraph.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE stumpticker_licence)
if(NOT stumpticker_licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(Permission .*)$")
    message(FATAL_ERROR "LICENSE lacks the MIT licence's copyright line and permission text")
endif()
set(stumpticker_copyright_holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" stumpticker_expat_text)
# One space before each line, and a lone "." for an empty one.
string(REPLACE "\n\n" "\n.\n" stumpticker_expat_text "${stumpticker_expat_text}")
string(REPLACE "\n" "\n " stumpticker_expat_text " ${stumpticker_expat_text}")
configure_file(${stumpticker_packaging_dir}/copyright.in ${stumpticker_generated_dir}/copyright @ONLY)
install(FILES ${stumpticker_generated_dir}/copyright
    DESTINATION ${stumpticker_doc_dir}
    COMPONENT stumpticker)

# Debian wants manual pages and changelogs gzipped at the best ratio, without the name and
# time stamp that would make two builds of the same sources differ.
set(stumpticker_gzipped)
foreach(pair "stumpticker.1;stumpticker.1.gz" "changelog;changelog.Debian.gz")
    list(GET pair 0 source)
    list(GET pair 1 gzipped)
    add_custom_command(OUTPUT ${stumpticker_generated_dir}/${gzipped}
        COMMAND gzip -9n -c ${stumpticker_packaging_dir}/${source} > ${gzipped}
        DEPENDS ${stumpticker_packaging_dir}/${source}
        WORKING_DIRECTORY ${stumpticker_generated_dir}
        VERBATIM)
    list(APPEND stumpticker_gzipped ${stumpticker_generated_dir}/${gzipped})
endforeach()
add_custom_target(stumpticker_packaging_docs ALL DEPENDS ${stumpticker_gzipped})

install(FILES ${stumpticker_generated_dir}/stumpticker.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT stumpticker)
install(FILES ${stumpticker_packaging_dir}/stumpticker.conf.example
    DESTINATION ${stumpticker_doc_dir}
    COMPONENT stumpticker)
# The package's own history belongs in the package only, not in a `cmake --install`.
install(FILES ${stumpticker_generated_dir}/changelog.Debian.gz
    DESTINATION ${stumpticker_doc_dir}
    COMPONENT debian
    EXCLUDE_FROM_ALL)

# Written to the CPack configs as they are, so regexes and quotes survive.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stumpticker)
set(CPACK_PACKAGE_VENDOR "The Stumpticker developers")
set(CPACK_PACKAGE_CONTACT "${STUMPTICKER_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack indents each line of this for the control file; Debian wants them short.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Stumpticker shows the day's cricket in one small borderless window. It"
    "downloads a live-scores RSS feed, chosen on the command line or in a"
    "settings file, every 30 seconds, lists the matches with their count and"
    "shows the score of the selected match.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};stumpticker;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
# Stripped the way Debian's own tools do it, which also drops the compiler's .comment notes.
set(CPACK_STUMPTICKER_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${stumpticker_packaging_dir}/strip-staged.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STUMPTICKER_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${STUMPTICKER_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws its text in these fonts; shlibdeps cannot know that.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# A click on the publisher's logo opens the browser through xdg-open; Qt's Wayland plugin
# lets the window run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
# The scripts of the languages the program speaks besides English: Devanagari for Hindi,
# Bengali, and Urdu's Arabic letters, which DejaVu lacks some of.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-lohit-deva, fonts-lohit-beng-bengali, fonts-nafees")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A source tarball is the tracked tree, never anyone's build directories.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.cache/" "/build[^/]*/")

include(CPack)
