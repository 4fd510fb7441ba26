# Fails when a source file includes a header of a higher layer, a fake from
# program code, or Qt below the desktop layer. Run by the build:
#   cmake -DNV_SOURCE_DIR=<src> -DNV_STAMP=<file> -P CheckLayers.cmake
#
# Layers, lowest first. A file may include its own layer and those below.
# The feature folders of one rank do not include each other.
set(NV_LAYERS
    "base"
    "database/crypto|sfxstub"
    "database/model"
    "database/settings"
    "database/format"
    "platform"
    "app"
    "session"
    "platform_desktop"
    "gui"
    "locations|server|entries|browser|webform|exchange|print|sync|filetools|addins|updater|virtualkeyboard"
    "mainwindow"
    "programs")
# Layers below this rank build without Qt.
set(NV_FIRST_QT_RANK 8)

function(nv_rank path out_rank out_folder)
    set(rank 0)
    foreach(layer IN LISTS NV_LAYERS)
        string(REPLACE "|" ";" folders "${layer}")
        foreach(folder IN LISTS folders)
            string(LENGTH "${folder}/" n)
            string(SUBSTRING "${path}/" 0 ${n} head)
            if(head STREQUAL "${folder}/")
                set(${out_rank} ${rank} PARENT_SCOPE)
                set(${out_folder} ${folder} PARENT_SCOPE)
                return()
            endif()
        endforeach()
        math(EXPR rank "${rank} + 1")
    endforeach()
    set(${out_rank} -1 PARENT_SCOPE)
    set(${out_folder} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${NV_SOURCE_DIR}" "${NV_SOURCE_DIR}/*.h" "${NV_SOURCE_DIR}/*.cpp" "${NV_SOURCE_DIR}/*.inc")
set(errors "")
foreach(file IN LISTS files)
    nv_rank("${file}" rank folder)
    if(rank LESS 0)
        string(APPEND errors "  ${file}: in no layer (add its folder to cmake/CheckLayers.cmake)\n")
        continue()
    endif()
    string(FIND "${file}" "/fake/" fake_at)
    file(STRINGS "${NV_SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            set(inc "${CMAKE_MATCH_1}")
            nv_rank("${inc}" inc_rank inc_folder)
            if(inc_rank LESS 0)
                continue()  # a header beside the file or of a library
            endif()
            if(inc_rank GREATER rank)
                string(APPEND errors "  ${file}: includes ${inc} of a higher layer\n")
            elseif(inc_rank EQUAL rank AND NOT inc_folder STREQUAL folder)
                string(APPEND errors "  ${file}: includes ${inc} of a neighbour of the same rank\n")
            endif()
            string(FIND "${inc}" "/fake/" inc_fake_at)
            if(inc_fake_at GREATER_EQUAL 0 AND fake_at LESS 0)
                string(APPEND errors "  ${file}: includes the fake ${inc}\n")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]+|qt[A-Za-z]*)[/>]")
            if(rank LESS NV_FIRST_QT_RANK)
                string(APPEND errors "  ${file}: includes Qt below the desktop layer\n")
            endif()
        endif()
    endforeach()
endforeach()
if(errors)
    message(FATAL_ERROR "Layer rule broken (includes must point downward):\n${errors}")
endif()
if(NV_STAMP)
    file(TOUCH "${NV_STAMP}")
endif()
