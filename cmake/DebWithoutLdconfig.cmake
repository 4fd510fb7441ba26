# Run by cpack after it has built the packages (CPACK_POST_BUILD_SCRIPTS):
# drops the postinst and postrm that hold nothing but CPack's ldconfig call
# and builds each package again. Any other script content is an error here.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb -R "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    foreach(script postinst postrm)
        set(path "${tree}/DEBIAN/${script}")
        if(NOT EXISTS "${path}")
            continue()
        endif()
        file(STRINGS "${path}" lines)
        foreach(line IN LISTS lines)
            if(NOT line MATCHES [[^(#!/bin/sh|set -e|if \[ "\$1" = "(configure|remove)" \]; then|[ 	]*ldconfig|fi|)$]])
                message(FATAL_ERROR "${script} of ${deb} does more than call ldconfig: ${line}")
            endif()
        endforeach()
        file(REMOVE "${path}")
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b "${tree}" "${deb}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
