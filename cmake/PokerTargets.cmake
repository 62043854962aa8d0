# One static library per source folder; sources are picked up by glob so that
# adding a file needs no edit here.
set(POKER_WARNINGS -Wall -Wextra -Wno-unused-parameter)
set(POKER_EXTERNAL_LIBS
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Qml Qt6::Quick Qt6::QuickWidgets
  Qt6::Network Qt6::WebSockets Qt6::Multimedia Qt6::Xml Qt6::Core5Compat
  protobuf::libprotobuf OpenSSL::Crypto ZLIB::ZLIB Threads::Threads ${CMAKE_DL_LIBS})

function(poker_add_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;EXTRA_SOURCES" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "${_ex}")
  endforeach()
  add_library(${name} STATIC ${_srcs} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_compile_options(${name} PRIVATE ${POKER_WARNINGS})
  target_link_libraries(${name} PUBLIC ${POKER_EXTERNAL_LIBS})
endfunction()

# A folder without sources yet becomes an interface library, so the link line
# stays the same as folders fill up.
function(poker_folder_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;EXTRA_SOURCES;DEPENDS" ${ARGN})
  file(GLOB_RECURSE _cpp CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _cpp EXCLUDE REGEX "${_ex}")
  endforeach()
  if(_cpp OR ARG_EXTRA_SOURCES)
    poker_add_library(${name} EXCLUDE ${ARG_EXCLUDE} EXTRA_SOURCES ${ARG_EXTRA_SOURCES})
    if(ARG_DEPENDS)
      target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${name} INTERFACE ${POKER_EXTERNAL_LIBS})
    if(ARG_DEPENDS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
  endif()
endfunction()
