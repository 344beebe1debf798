# Installing Velomat for one user, and its portable archive.
#
# The program keeps its settings file (velomat.ini) and looks for its help file (Velomat.chm)
# beside its own executable, so it is installed as one folder that its user owns:
#
#   cmake --install <build> --prefix ~/.local/opt/velomat
#
#   <prefix>/velomat               the program
#   <prefix>/velomat-cli           the command-line program
#   <prefix>/Velomat.chm           the help file (when chmcmd was there to build it)
#   <prefix>/LICENSE               the GNU GPL version 3, the program's licence
#   <prefix>/uninstall.sh          removes all that the install put anywhere, except velomat.ini
#   <prefix>/install-manifest.txt  the list uninstall.sh works from
#
# and registers the program with the desktop under the user's data folder: the menu entry
# applications/<id>.desktop, the description metainfo/<id>.metainfo.xml and the icon
# icons/hicolor/<n>x<n>/apps/velomat.png, and the manual page man/man1/velomat-cli.1 (when
# help2man was there to write it). The data folder is found when installing: the environment
# variable VELOMAT_XDG_DATA_HOME, else the cache variable of the same name, else
# $XDG_DATA_HOME, else ~/.local/share. The user's program folder gets a symbolic link
# velomat-cli to the command-line program; it is found the same way: VELOMAT_BIN_HOME (the
# environment, then the cache), else ~/.local/bin.
#
# Install components: "program" holds the folder's program, help file and licence, and is all
# that the portable archive (cpack, TGZ) carries; "desktop" is the registration and the
# uninstaller.

include(${CMAKE_CURRENT_LIST_DIR}/Help.cmake)

set(VELOMAT_APP_ID "io.github.velomat.velomat")
set(VELOMAT_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VELOMAT_XDG_DATA_HOME "" CACHE PATH
    "Data folder for the menu entry and icons when installing (empty: $XDG_DATA_HOME or ~/.local/share)")
set(VELOMAT_BIN_HOME "" CACHE PATH
    "Folder for the link to velomat-cli when installing (empty: ~/.local/bin)")

# The icon theme's sizes, drawn at build time from the program's 32 x 32 icon.
file(GLOB velomat_icon_source CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/resources/images/velomat.xpm)
set(velomat_icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
if(velomat_icon_source)
  add_executable(velomat_icon_sizes ${PROJECT_SOURCE_DIR}/packaging/tools/IconSizes.cpp)
  target_link_libraries(velomat_icon_sizes PRIVATE Qt6::Gui)
  set(velomat_icon_files "")
  foreach(size ${VELOMAT_ICON_SIZES})
    list(APPEND velomat_icon_files ${velomat_icon_dir}/${size}x${size}/apps/velomat.png)
  endforeach()
  add_custom_command(
    OUTPUT ${velomat_icon_files}
    COMMAND velomat_icon_sizes ${velomat_icon_source} ${velomat_icon_dir} velomat
            ${VELOMAT_ICON_SIZES}
    DEPENDS velomat_icon_sizes ${velomat_icon_source}
    COMMENT "Drawing the menu icon at ${VELOMAT_ICON_SIZES} pixels"
    VERBATIM)
  add_custom_target(velomat_icons ALL DEPENDS ${velomat_icon_files})
else()
  message(WARNING "resources/images/velomat.xpm not found: the installed menu entry has no icon")
endif()

# Test helper of scripts/install-test.sh (never installed): see the source's heading.
add_library(velomat_close_when_shown MODULE EXCLUDE_FROM_ALL
            ${PROJECT_SOURCE_DIR}/packaging/tools/CloseWhenShown.cpp)
target_link_libraries(velomat_close_when_shown PRIVATE Qt6::Widgets)

# The program's folder.
# Before anything is installed: which folders of the prefix path the install creates.
install(CODE [==[
  set(VELOMAT_NEW_PREFIX_FOLDERS "")
  get_filename_component(folder "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  while(IS_ABSOLUTE "${folder}" AND NOT EXISTS "$ENV{DESTDIR}${folder}")
    list(PREPEND VELOMAT_NEW_PREFIX_FOLDERS "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  ]==] COMPONENT desktop)
install(TARGETS velomat velomat-cli RUNTIME DESTINATION . COMPONENT program)
if(VELOMAT_HELP_FILE)
  install(FILES ${VELOMAT_HELP_FILE} DESTINATION . COMPONENT program)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT program)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/uninstall.sh DESTINATION . COMPONENT desktop)

# The desktop registration and the manifest, written last so that it lists every file above.
install(CODE "set(VELOMAT_APP_ID [==[${VELOMAT_APP_ID}]==])
  set(VELOMAT_ICON_SIZES [==[${VELOMAT_ICON_SIZES}]==])
  set(VELOMAT_ICON_DIR [==[${velomat_icon_dir}]==])
  set(VELOMAT_HAS_ICONS [==[${velomat_icon_source}]==])
  set(VELOMAT_DESKTOP_TEMPLATE [==[${PROJECT_SOURCE_DIR}/packaging/velomat.desktop.in]==])
  set(VELOMAT_METAINFO [==[${PROJECT_SOURCE_DIR}/packaging/velomat.metainfo.xml]==])
  set(VELOMAT_DATA_HOME_SETTING [==[${VELOMAT_XDG_DATA_HOME}]==])
  set(VELOMAT_BIN_HOME_SETTING [==[${VELOMAT_BIN_HOME}]==])
  set(VELOMAT_CLI_MAN_PAGE [==[${VELOMAT_CLI_MAN_PAGE}]==])
  set(VELOMAT_STAGING_DIR [==[${CMAKE_BINARY_DIR}/velomat-install]==])"
  COMPONENT desktop)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktop.cmake COMPONENT desktop)

# The portable archive: the program's folder alone (the two programs and the help file),
# unpacked as velomat-<version>/.
set(CPACK_PACKAGE_NAME velomat)
set(CPACK_PACKAGE_VENDOR "Velomat")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_SYSTEM_NAME linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_FILE_NAME velomat-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};velomat;program;/")
include(CPack)
