# Install step of the "desktop" component (see Install.cmake): registers the installed program
# with the user's desktop and writes the manifest that uninstall.sh works from. Runs inside
# cmake_install.cmake, after the program's folder has been laid out; Install.cmake sets the
# VELOMAT_* variables it reads.
#
# The manifest <prefix>/install-manifest.txt has one entry a line: "F <path>" for a file the
# install wrote, "D <path>" for a folder it created, "L <path>" for the link to velomat-cli
# (removed only while it still leads to this copy's program). Installing again
# keeps the entries of the earlier manifest, so folders created by the first install are still
# removed and a file that a newer install no longer writes is not left behind.

function(velomat_fail text)
  message(FATAL_ERROR "Velomat install: ${text}")
endfunction()

# A path that a desktop entry or the manifest could not carry on one line.
function(velomat_check_path what path)
  if(NOT IS_ABSOLUTE "${path}")
    velomat_fail("the ${what} must be an absolute path: ${path}")
  endif()
  if(path MATCHES "[\n\r\t;]")
    velomat_fail("the ${what} contains a line break, a tab or a semicolon: ${path}")
  endif()
endfunction()

# Value of a desktop entry's Exec key running the program at <path>: the path is one quoted
# argument, inside which ", `, $ and \ take a backslash; then, as in every string value, each
# backslash is doubled, and % is doubled as it is no field code.
function(velomat_exec_value path out)
  string(REPLACE "\\" "\\\\" arg "${path}")
  string(REPLACE "\"" "\\\"" arg "${arg}")
  string(REPLACE "`" "\\`" arg "${arg}")
  string(REPLACE "$" "\\$" arg "${arg}")
  string(REPLACE "\\" "\\\\" arg "${arg}")
  string(REPLACE "%" "%%" arg "${arg}")
  set(${out} "\"${arg}\"" PARENT_SCOPE)
endfunction()

# Value of a plain string key (TryExec): only the backslash is escaped.
function(velomat_string_value text out)
  string(REPLACE "\\" "\\\\" value "${text}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Appends to list <created> every folder from <path> upwards that does not exist yet, parents
# first.
function(velomat_note_new_folders path created)
  set(missing "")
  set(dir "${path}")
  while(NOT EXISTS "$ENV{DESTDIR}${dir}")
    list(PREPEND missing "${dir}")
    get_filename_component(parent "${dir}" DIRECTORY)
    if(parent STREQUAL dir)
      break()
    endif()
    set(dir "${parent}")
  endwhile()
  set(${created} ${${created}} ${missing} PARENT_SCOPE)
endfunction()

# <out> := the environment variable <variable> when set, else the cache <setting> when not
# empty, else <fallback>; without trailing slashes. With all three empty the install fails
# with <failure>.
function(velomat_folder out variable setting fallback failure)
  if(DEFINED ENV{${variable}} AND NOT "$ENV{${variable}}" STREQUAL "")
    set(folder "$ENV{${variable}}")
  elseif(NOT setting STREQUAL "")
    set(folder "${setting}")
  elseif(NOT fallback STREQUAL "")
    set(folder "${fallback}")
  else()
    velomat_fail("${failure}")
  endif()
  string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

set(home "")
if(DEFINED ENV{HOME} AND IS_ABSOLUTE "$ENV{HOME}")
  set(home "$ENV{HOME}")
endif()
# The data folder: environment, then cache setting, then $XDG_DATA_HOME, then ~/.local/share.
set(data_fallback "")
if(DEFINED ENV{XDG_DATA_HOME} AND IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(data_fallback "$ENV{XDG_DATA_HOME}")
elseif(home)
  set(data_fallback "${home}/.local/share")
endif()
velomat_folder(data_home VELOMAT_XDG_DATA_HOME "${VELOMAT_DATA_HOME_SETTING}" "${data_fallback}"
               "no data folder: set XDG_DATA_HOME or VELOMAT_XDG_DATA_HOME")
# The folder of the link to velomat-cli: environment, then cache setting, then ~/.local/bin.
set(bin_fallback "")
if(home)
  set(bin_fallback "${home}/.local/bin")
endif()
velomat_folder(bin_home VELOMAT_BIN_HOME "${VELOMAT_BIN_HOME_SETTING}" "${bin_fallback}"
               "no folder for the link to velomat-cli: set HOME or VELOMAT_BIN_HOME")

# A relative prefix is taken from the folder the install runs in, as the files above were.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
velomat_check_path("install prefix" "${prefix}")
velomat_check_path("data folder" "${data_home}")
velomat_check_path("link folder" "${bin_home}")

set(program "${prefix}/velomat")
set(manifest "${prefix}/install-manifest.txt")
set(desktop_dir "${data_home}/applications")
set(metainfo_dir "${data_home}/metainfo")
set(desktop_file "${desktop_dir}/${VELOMAT_APP_ID}.desktop")
set(man_dir "${data_home}/man/man1")
set(cli_program "${prefix}/velomat-cli")
set(cli_link "${bin_home}/velomat-cli")

set(created_folders ${VELOMAT_NEW_PREFIX_FOLDERS})
velomat_note_new_folders("${desktop_dir}" created_folders)
velomat_note_new_folders("${metainfo_dir}" created_folders)
if(VELOMAT_HAS_ICONS)
  foreach(size ${VELOMAT_ICON_SIZES})
    velomat_note_new_folders("${data_home}/icons/hicolor/${size}x${size}/apps" created_folders)
  endforeach()
endif()
if(VELOMAT_CLI_MAN_PAGE)
  velomat_note_new_folders("${man_dir}" created_folders)
endif()
velomat_note_new_folders("${bin_home}" created_folders)

# The menu entry, written for this very prefix.
velomat_exec_value("${program}" VELOMAT_EXEC)
velomat_string_value("${program}" VELOMAT_TRY_EXEC)
set(generated "${VELOMAT_STAGING_DIR}/${VELOMAT_APP_ID}.desktop")
configure_file("${VELOMAT_DESKTOP_TEMPLATE}" "${generated}" @ONLY NEWLINE_STYLE UNIX)
file(INSTALL DESTINATION "${desktop_dir}" TYPE FILE FILES "${generated}")

file(INSTALL DESTINATION "${metainfo_dir}" TYPE FILE
     RENAME "${VELOMAT_APP_ID}.metainfo.xml" FILES "${VELOMAT_METAINFO}")

if(VELOMAT_HAS_ICONS)
  foreach(size ${VELOMAT_ICON_SIZES})
    file(INSTALL DESTINATION "${data_home}/icons/hicolor/${size}x${size}/apps" TYPE FILE
         FILES "${VELOMAT_ICON_DIR}/${size}x${size}/apps/velomat.png")
  endforeach()
endif()

if(VELOMAT_CLI_MAN_PAGE)
  file(INSTALL DESTINATION "${man_dir}" TYPE FILE FILES "${VELOMAT_CLI_MAN_PAGE}")
endif()

# The link that puts velomat-cli on the user's PATH. A link there already (an earlier install,
# perhaps of another copy) now leads here; anything else in its place is left alone.
set(link_entries "")
if(IS_SYMLINK "$ENV{DESTDIR}${cli_link}" OR NOT EXISTS "$ENV{DESTDIR}${cli_link}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${bin_home}")
  file(CREATE_LINK "${cli_program}" "$ENV{DESTDIR}${cli_link}" SYMBOLIC RESULT link_result)
  if(link_result EQUAL 0)
    list(APPEND link_entries "L ${cli_link}")
    message(STATUS "Installing: ${cli_link} -> ${cli_program}")
  else()
    message(WARNING "Velomat install: no link ${cli_link}: ${link_result}")
  endif()
else()
  message(WARNING "Velomat install: ${cli_link} exists and is no link, so it was left alone; "
                  "velomat-cli is ${cli_program}")
endif()

# The manifest: this install's files and folders, merged with those of an earlier install.
set(entries "")
foreach(folder ${created_folders})
  list(APPEND entries "D ${folder}")
endforeach()
list(APPEND entries ${link_entries})
foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    string(FIND "${file}" "$ENV{DESTDIR}" at)
    if(at EQUAL 0)
      string(LENGTH "$ENV{DESTDIR}" cut)
      string(SUBSTRING "${file}" ${cut} -1 file)
    endif()
  endif()
  get_filename_component(file "${file}" ABSOLUTE)
  list(APPEND entries "F ${file}")
endforeach()
list(APPEND entries "F ${manifest}")
if(EXISTS "$ENV{DESTDIR}${manifest}")
  file(STRINGS "$ENV{DESTDIR}${manifest}" earlier ENCODING UTF-8)
  set(earlier_folders ${earlier})
  list(FILTER earlier_folders INCLUDE REGEX "^D ")
  list(FILTER earlier INCLUDE REGEX "^[FL] ")
  set(entries ${earlier_folders} ${entries} ${earlier})
endif()
list(REMOVE_DUPLICATES entries)
list(FILTER entries EXCLUDE REGEX "^F .*/velomat\\.ini$")
list(JOIN entries "\n" text)
file(WRITE "$ENV{DESTDIR}${manifest}" "${text}\n")
message(STATUS "Installing: ${manifest}")

message(STATUS "Velomat is in ${prefix}; menu entry ${desktop_file}")
set(on_path FALSE)
string(REPLACE ":" ";" path_folders "$ENV{PATH}")
foreach(folder ${path_folders})
  string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
  if(folder STREQUAL bin_home)
    set(on_path TRUE)
  endif()
endforeach()
if(NOT on_path)
  message(STATUS "To run velomat-cli by its name, add ${bin_home} to PATH, for example with "
                 "the line  export PATH=\"${bin_home}:$PATH\"  in ~/.profile")
endif()
message(STATUS "To remove it: \"${prefix}/uninstall.sh\"")
