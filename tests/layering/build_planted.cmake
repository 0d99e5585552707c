# Builds one planted source of a layer and checks what came of it:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=compiles|refused -DHEADER=... -P build_planted.cmake
# A refused source must fail for the header it names, not for anything else.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "compiles")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled, but its layer may not include ${HEADER}")
  endif()
  string(FIND "${output}" "${HEADER}: No such file or directory" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
  endif()
endif()
