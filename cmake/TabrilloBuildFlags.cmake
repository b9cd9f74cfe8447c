# Debian's hardening flags for an optimized build, taken from dpkg-buildflags with every hardening
# feature on, so that the package is built as Debian builds its own: fortified functions, a stack
# protector, format checks, full RELRO with immediate binding, and the source folder mapped to "."
# so the build's own path stays out of the binaries. The build type still decides -O and -g.
# Sanitizer and fuzz builds keep their own instrumentation, which fortified functions would hide.
option(TABRILLO_DEBIAN_FLAGS "Add dpkg-buildflags' hardening flags to optimized builds" ON)
find_program(TABRILLO_DPKG_BUILDFLAGS dpkg-buildflags)
if(TABRILLO_DEBIAN_FLAGS AND TABRILLO_DPKG_BUILDFLAGS AND NOT TABRILLO_SANITIZE AND
   NOT TABRILLO_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${TABRILLO_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g[0-9]*|O[0-9sz]?)$")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()
