# `package`: a folder and a zip with m716.exe, its launchers and a
# readme, ready to copy beside each other into a folder of the user's choice.
set(M716_PACKAGE_ROOT ${PROJECT_BINARY_DIR}/package)
set(M716_PACKAGE_DIR ${M716_PACKAGE_ROOT}/m716)
set(M716_PACKAGE_ZIP ${PROJECT_BINARY_DIR}/m716-${PROJECT_VERSION}.zip)

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/readme.txt.in ${CMAKE_CURRENT_BINARY_DIR}/readme.txt
               @ONLY NEWLINE_STYLE CRLF)

add_custom_target(package
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${M716_PACKAGE_DIR} ${M716_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${M716_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:m716> ${CMAKE_CURRENT_SOURCE_DIR}/m716.bat
          ${CMAKE_CURRENT_SOURCE_DIR}/m716ends.bat ${CMAKE_CURRENT_SOURCE_DIR}/m716both.bat
          ${CMAKE_CURRENT_SOURCE_DIR}/m716circle.bat ${CMAKE_CURRENT_SOURCE_DIR}/m716curves.bat
          ${CMAKE_CURRENT_SOURCE_DIR}/m716number.bat ${CMAKE_CURRENT_SOURCE_DIR}/m716table.bat
          ${CMAKE_CURRENT_SOURCE_DIR}/m716symbol.bat
          ${CMAKE_CURRENT_SOURCE_DIR}/m716regist.bat
          ${CMAKE_CURRENT_BINARY_DIR}/readme.txt ${M716_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${M716_PACKAGE_ROOT}
          ${CMAKE_COMMAND} -E tar cf ${M716_PACKAGE_ZIP} --format=zip m716
  DEPENDS m716
  COMMENT "Packaging ${M716_PACKAGE_ZIP}"
  VERBATIM)
