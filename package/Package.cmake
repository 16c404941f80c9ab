# The Debian package: what `cmake --install` puts below /usr, with Depends
# worked out by dpkg-shlibdeps from the libraries the binaries name. Made by
# scripts/package.sh; the MIME, desktop and icon databases are refreshed by
# the triggers that shared-mime-info, desktop-file-utils and the icon cache
# register for those folders.
include(GNUInstallDirs)

# Native package documents: the copyright and the changelog, compressed as
# Debian's policy wants them (no name or time stamp in the gzip header).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/lumivex)
set(changelog_gz ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(lvx_package_docs ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${changelog_gz} DESTINATION ${doc_dir})

set(man_page ${CMAKE_BINARY_DIR}/package/lumivex.1)
add_custom_command(
  OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:lumivex> -DVERSION=${PROJECT_VERSION}
          -DOUT=${man_page} -P ${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake
  COMMAND gzip -9nf ${man_page}
  DEPENDS lumivex ${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake
  COMMENT "Writing the manual page")
add_custom_target(lvx_man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumivex developers <lumivex@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "viewer for Quake 2 models and small 3D scenes
Lumivex shows animated Quake 2 models (MD2, from files or from pak and pk3
archives, with PCX, PNG, TGA and JPEG skins) and stages small scenes around
them with fixed-function OpenGL: primitives, extruded 3D text, up to eight
lights, materials, textures, a background picture and a planar shadow, seen
through one or four viewports.

Without a window it prints what a model or archive holds (--info) and draws
a model into a picture (--render); it also gives the desktop a thumbnailer
for MD2 files.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own base library, which both binaries name, is in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/app)
# Qt loads these as plugins, which no binary names: the window needs a
# platform plugin, and TGA skins the image formats.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
