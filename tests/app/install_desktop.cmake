# Installs the desktop component into a temporary prefix and checks the desktop entry with
# desktop-file-validate and the icons it names.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_desktop.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop --prefix ${PREFIX}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
set(entry ${PREFIX}/share/applications/quorvel.desktop)
find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "error")
  message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIX}/lib/quorvel/quorvel %F")
  message(FATAL_ERROR "unexpected ${exec}")
endif()
foreach(icon scalable/apps/quorvel.svg 48x48/apps/quorvel.png 256x256/apps/quorvel.png)
  if(NOT EXISTS ${PREFIX}/share/icons/hicolor/${icon})
    message(FATAL_ERROR "missing icon ${icon}")
  endif()
endforeach()
