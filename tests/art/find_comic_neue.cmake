# Configures the project in find_comic_neue/, which only finds the lettering face, against copies of
# FONT laid out under WORK: a path given by hand is used as given, or stops configure naming it, and
# a found file removed since is looked for again.
# Run with cmake -DFONT=<a font file> -DWORK=<a scratch folder> -DGENERATOR=<generator> -P this file.

file(REMOVE_RECURSE ${WORK})
# The face in two prefixes, searched in this order.
set(suffix share/fonts/opentype/comic-neue/ComicNeue-Bold.otf)
foreach(prefix IN ITEMS first second)
    file(MAKE_DIRECTORY ${WORK}/${prefix}/share/fonts/opentype/comic-neue)
    file(COPY_FILE ${FONT} ${WORK}/${prefix}/${suffix})
endforeach()
file(MAKE_DIRECTORY ${WORK}/given)
file(COPY_FILE ${FONT} ${WORK}/given/Lettering.otf)
file(WRITE ${WORK}/text/ComicNeue-Bold.otf "not a font\n")

# Configures the build folder `build` with the given arguments; `outcome` is "uses" when configure
# must pass and use `path` as the face, "rejects" when it must fail and name `path`.
function(configure build outcome path)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/find_comic_neue -B ${WORK}/${build}
            -G ${GENERATOR} "-DCMAKE_PREFIX_PATH=${WORK}/first;${WORK}/second" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(outcome STREQUAL "uses")
        string(FIND "${output}" "lettering face: ${path}\n" at)
        if(NOT status EQUAL 0 OR at EQUAL -1)
            message(SEND_ERROR "${build} ${ARGN}: configure should use ${path}:\n${output}")
        endif()
    else()
        string(FIND "${output}" "${path}" at)
        if(status EQUAL 0 OR at EQUAL -1)
            message(SEND_ERROR "${build} ${ARGN}: configure should fail naming ${path}:\n${output}")
        endif()
    endif()
endfunction()

configure(searched uses ${WORK}/first/${suffix})
file(REMOVE ${WORK}/first/${suffix})
configure(searched uses ${WORK}/second/${suffix})
configure(searched rejects ${WORK}/missing/ComicNeue-Bold.otf
    -DComicNeue_BOLD_FONT=${WORK}/missing/ComicNeue-Bold.otf)
configure(text rejects ${WORK}/text/ComicNeue-Bold.otf -DComicNeue_BOLD_FONT=${WORK}/text/ComicNeue-Bold.otf)
configure(given uses ${WORK}/given/Lettering.otf -DComicNeue_BOLD_FONT=${WORK}/given/Lettering.otf)
