# Installs the tree under a prefix other than the configured one, as CPack does, and checks that
# the udev rule runs the helper that was installed with it.
# cmake -DBUILD_DIR=... -DSTAGE=... -P installed_rule.cmake
set(prefix /opt/hollowmere-elsewhere)
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${STAGE}"
                        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "install failed: ${installed}")
endif()
file(READ "${STAGE}${prefix}/lib/udev/rules.d/60-hollowmere-readahead.rules" rule)
if(NOT rule MATCHES "RUN\\+=\"([^ \"]+) %k\"")
    message(FATAL_ERROR "no RUN in the rule: ${rule}")
endif()
set(helper "${CMAKE_MATCH_1}")
if(NOT helper MATCHES "^${prefix}/" OR NOT EXISTS "${STAGE}${helper}")
    message(FATAL_ERROR "the rule runs ${helper}, which the install under ${prefix} does not hold")
endif()
file(REMOVE_RECURSE "${STAGE}")
