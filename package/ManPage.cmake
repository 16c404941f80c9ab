# Writes the manual page from the program's own --help, so the two never
# differ: cmake -DPROGRAM=... -DVERSION=... -DOUT=... -P ManPage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage COMMAND_ERROR_IS_FATAL ANY)
# roff takes a leading dot or quote as a request and a backslash as an escape.
string(REPLACE "\\" "\\e" usage "${usage}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
file(WRITE ${OUT} ".TH LUMIVEX 1 \"\" \"lumivex ${VERSION}\" \"User Commands\"
.SH NAME
lumivex \\- view Quake 2 models and stage small 3D scenes
.SH SYNOPSIS
.nf
${usage}.fi
.SH DESCRIPTION
Without options, lumivex opens its main window and loads each model
(.md2) or archive (.pak, .pk3) named into the scene.
.B \\-\\-info
and
.B \\-\\-render
need no window and no display.
")
