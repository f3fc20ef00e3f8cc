# Fetches the pinned package of illustrations (Apache-2.0) that the baker draws from, once for each build folder.

set(illustrations_version 1.2.9)
set(illustrations_sha256 3e918d88fc945c0bb3d468dbace6f88caef67f01c9f0e7bcae0915a042e8f1ad)
set(illustrations_folder "${CMAKE_BINARY_DIR}/illustrations")
set(illustrations_archive "${illustrations_folder}/iconify-json-noto-${illustrations_version}.tgz")
set(OMBRIX_ILLUSTRATIONS "${illustrations_folder}/noto-${illustrations_version}.json")

if(NOT EXISTS "${OMBRIX_ILLUSTRATIONS}")
    message(STATUS "Fetching the illustrations")
    find_program(NPM npm REQUIRED)
    file(MAKE_DIRECTORY "${illustrations_folder}")
    execute_process(COMMAND "${NPM}" pack --prefer-offline --loglevel=error "@iconify-json/noto@${illustrations_version}"
                    WORKING_DIRECTORY "${illustrations_folder}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 "${illustrations_archive}" fetched_sha256)
    if(NOT fetched_sha256 STREQUAL illustrations_sha256)
        message(FATAL_ERROR "${illustrations_archive} is not the pinned package: its SHA-256 is ${fetched_sha256}")
    endif()
    file(ARCHIVE_EXTRACT INPUT "${illustrations_archive}" DESTINATION "${illustrations_folder}" PATTERNS package/icons.json)
    file(RENAME "${illustrations_folder}/package/icons.json" "${OMBRIX_ILLUSTRATIONS}")
endif()
