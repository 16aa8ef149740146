# `cmake --install`: the exchange library, its public headers under
# include/m716 (kept in their layer folders, so that a tool includes
# "exchange/JwwGaibu.h" as m716 does) and the package m716Config.cmake that
# find_package(m716) reads.
include(CMakePackageConfigHelpers)

# Headers that only the library's own sources include: the reader's field
# split, the commands' shared pieces, the code page and tolerance back ends.
set(M716_EXCHANGE_INTERNAL_HEADERS
  text/AsciiRun.h
  text/LegacyCodePage.h
  geometry/Extended.h
  geometry/ToleranceImplementations.h
  exchange/JwwCommandText.h
  exchange/JwwDimText.h
  exchange/JwwReaderFields.h
  exchange/JwwReemitAttr.h
  exchange/JwwTextKinds.h
  exchange/JwwValueRules.h
  exchange/FigureMapCurves.h
  exchange/FigureImages.h)

foreach(layer ${M716_EXCHANGE_LAYERS})
  file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.h)
  list(REMOVE_ITEM headers ${M716_EXCHANGE_INTERNAL_HEADERS})
  install(FILES ${headers} DESTINATION ${M716_INSTALL_INCLUDEDIR}/${layer})
endforeach()

set(M716_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/m716)
install(TARGETS m716_exchange EXPORT m716Targets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT m716Targets NAMESPACE m716:: DESTINATION ${M716_INSTALL_CMAKEDIR})

# The config finds what the library links, as this build found it.
if(WIN32)
  set(M716_PACKAGE_DEPENDENCIES "")
else()
  set(M716_PACKAGE_DEPENDENCIES "find_dependency(Iconv)")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/m716Config.cmake.in
               ${PROJECT_BINARY_DIR}/m716Config.cmake @ONLY)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/m716ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/m716Config.cmake ${PROJECT_BINARY_DIR}/m716ConfigVersion.cmake
        DESTINATION ${M716_INSTALL_CMAKEDIR})
