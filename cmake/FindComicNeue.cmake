# Finds Comic Neue Bold, the face the pictures are lettered in, by its file.
#
#   ComicNeue_FOUND      true when the face was found
#   ComicNeue_BOLD_FONT  the font file of Comic Neue Bold
#
# Set ComicNeue_BOLD_FONT to a file to use that one: it is used as given, and configure stops,
# naming it, when it is not a readable font file.

# What the search found last is kept apart, so that a path given by hand is told from it.
if(ComicNeue_BOLD_FONT AND NOT "${ComicNeue_BOLD_FONT}" STREQUAL "${_ComicNeue_BOLD_FONT_SEARCHED}")
    # EXISTS is false for a file that cannot be read, too.
    if(NOT EXISTS "${ComicNeue_BOLD_FONT}" OR IS_DIRECTORY "${ComicNeue_BOLD_FONT}")
        message(FATAL_ERROR "ComicNeue_BOLD_FONT is ${ComicNeue_BOLD_FONT}, which is not a readable file")
    endif()
    file(READ "${ComicNeue_BOLD_FONT}" _ComicNeue_magic LIMIT 4 HEX)
    # OpenType with PostScript outlines, TrueType (two tags), a collection of either.
    if(NOT _ComicNeue_magic MATCHES "^(4f54544f|00010000|74727565|74746366)$")
        message(FATAL_ERROR "ComicNeue_BOLD_FONT is ${ComicNeue_BOLD_FONT}, which is not a font file")
    endif()
else()
    # A file found by an earlier configure and removed since is looked for again.
    if(ComicNeue_BOLD_FONT AND NOT EXISTS "${ComicNeue_BOLD_FONT}")
        unset(ComicNeue_BOLD_FONT CACHE)
    endif()
    find_file(ComicNeue_BOLD_FONT
        NAMES ComicNeue-Bold.otf ComicNeue-Bold.ttf
        PATH_SUFFIXES share/fonts/opentype/comic-neue share/fonts/truetype/comic-neue
        DOC "The font file of Comic Neue Bold, the face the pictures are lettered in")
    set(_ComicNeue_BOLD_FONT_SEARCHED "${ComicNeue_BOLD_FONT}" CACHE INTERNAL "The file the search found")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(ComicNeue
    REQUIRED_VARS ComicNeue_BOLD_FONT
    REASON_FAILURE_MESSAGE "the pictures are lettered in the face Comic Neue Bold (ComicNeue-Bold.otf), from Debian's package fonts-comic-neue: install it (apt-get install fonts-comic-neue) or set ComicNeue_BOLD_FONT to the face's file")
mark_as_advanced(ComicNeue_BOLD_FONT)
