# Runs at install time, the one moment the prefix is known (`cmake --install --prefix` may move it):
# writes the launcher, which names the real program by its absolute path, and the desktop entry,
# whose Exec names the launcher by its absolute path, so a menu starts the game even where the
# prefix's bin folder is not on PATH (`--prefix ~/.local`).
# In: GX_SOURCE (packaging/), GX_BINARY (its build folder), GX_BINDIR, GX_LIBEXECDIR, GX_APP_ID.

function(gx_installed out relative)
    set(path "${relative}")
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

gx_installed(game "${GX_LIBEXECDIR}/gallivex")
gx_installed(launcher "${GX_BINDIR}/gallivex")
string(ASCII 1 first)
string(ASCII 31 last)
string(ASCII 127 delete)
string(REGEX MATCH "[${first}-${last}${delete}]" control "${game}${launcher}")
if(NOT control STREQUAL "")
    message(FATAL_ERROR "A folder name with a control character cannot be named in a desktop entry: ${launcher}")
endif()

# The launcher's exec line: the program's path in shell single quotes, each ' as '\''.
string(REPLACE "'" "'\\''" quoted "${game}")
set(GX_GAME "'${quoted}'")
configure_file("${GX_SOURCE}/gallivex.sh.in" "${GX_BINARY}/gallivex" @ONLY)

# The entry's Exec, quoted as the desktop entry format wants it: a path with anything but plain
# characters in double quotes, with " ` $ \ escaped by a backslash; then every backslash doubled
# once more, as for every string value, and % doubled, as it starts a field code.
set(exec "${launcher}")
if(exec MATCHES "[^A-Za-z0-9/._+,:@=-]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
    string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
string(REPLACE "%" "%%" exec "${exec}")

# The entry as it stands in packaging/, with its Exec line taken out and this one put in.
file(READ "${GX_SOURCE}/${GX_APP_ID}.desktop" entry)
string(FIND "${entry}" "\nExec=" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${GX_APP_ID}.desktop has no Exec line")
endif()
math(EXPR at "${at} + 1")
string(SUBSTRING "${entry}" 0 ${at} head)
string(SUBSTRING "${entry}" ${at} -1 rest)
string(FIND "${rest}" "\n" end)
string(SUBSTRING "${rest}" ${end} -1 tail)
file(WRITE "${GX_BINARY}/${GX_APP_ID}.desktop" "${head}Exec=${exec}${tail}")
