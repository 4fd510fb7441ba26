# Files that name installed paths are configured when they are installed, from
# the prefix of that installation (cmake --install --prefix, or CPack's /usr),
# never from the prefix the build was configured with.
#   nv_install_configured(<template> <destination under the prefix> <file name> [GZIP])
function(nv_install_configured template destination name)
    cmake_parse_arguments(PARSE_ARGV 3 arg "GZIP" "" "")
    get_filename_component(template "${template}" ABSOLUTE)
    set(pack "")
    if(arg_GZIP)
        # No name or time stamp in the archive: the same bytes on every build.
        set(pack "execute_process(COMMAND gzip -9nf \"\${out}\" COMMAND_ERROR_IS_FATAL ANY)
        set(out \"\${out}.gz\")")
    endif()
    install(CODE "
        set(NV_INSTALL_FULL_PROGRAM_DIR \"\${CMAKE_INSTALL_PREFIX}/${NV_INSTALL_PROGRAM_DIR}\")
        set(NV_COMSERVER_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Norvane\")
        set(PROJECT_VERSION \"${PROJECT_VERSION}\")
        # One folder per installation, so that two at once do not share a file.
        string(MD5 key \"\$ENV{DESTDIR}|\${CMAKE_INSTALL_PREFIX}\")
        set(out \"${CMAKE_BINARY_DIR}/install-configured/\${key}/${destination}/${name}\")
        configure_file(\"${template}\" \"\${out}\" @ONLY)
        ${pack}
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE FILES \"\${out}\")")
endfunction()
