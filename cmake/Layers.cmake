# One static library per layer, built from every source below its folder. A layer with
# no sources yet is an interface library, so the graph stays the same as it fills.
function(pg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;INCLUDE;LINK" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

function(pg_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # PG_SOURCES_LEFT_OUT: a pattern of source paths (from the top folder) the platform lacks.
  if(PG_SOURCES_LEFT_OUT)
    list(FILTER sources EXCLUDE REGEX "${PG_SOURCES_LEFT_OUT}")
  endif()
  pg_library(${name} SOURCES ${sources} INCLUDE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}
             LINK ${ARGN})
endfunction()
