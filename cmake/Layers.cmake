cmake_minimum_required(VERSION 3.25)
# Checks that every include points down the layers: a file may include its own folder and the folders
# of lower layers only; folders of one layer are peers and do not include each other. Run as a test:
#   cmake -DSOURCE_DIR=<repository> -P cmake/Layers.cmake
# A file's layer is its top folder (for tools/, the tool's folder); sub-folders belong to their layer.
# Tests and benchmarks sit above everything and are not checked.
set(LAYERS
  engine=0 tools/icongen=0
  framework=1
  levels=2 crossword=2
  rules=3 tools/levelgen=3
  board=4 wheel=4 ads=4 maker=4 tools/soundgen=4
  game=5
  screens=6
  app=7)
# The window backend is picked at start: only the executable's program names it.
set(SDL_BACKEND "engine/sdl")
set(SDL_USERS "engine/sdl" "app")

function(layer_of path out_rank out_folder)
  string(REGEX MATCH "^(tools/[^/]+|[^/]+)/" head "${path}")
  set(folder "${CMAKE_MATCH_1}")
  set(${out_rank} -1 PARENT_SCOPE)
  set(${out_folder} "" PARENT_SCOPE)
  foreach(entry ${LAYERS})
    if(entry MATCHES "^${folder}=([0-9]+)$")
      set(${out_rank} ${CMAKE_MATCH_1} PARENT_SCOPE)
      set(${out_folder} ${folder} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Layers.cmake needs -DSOURCE_DIR=<repository>")
endif()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/engine/* ${SOURCE_DIR}/framework/* ${SOURCE_DIR}/levels/* ${SOURCE_DIR}/crossword/* ${SOURCE_DIR}/rules/* ${SOURCE_DIR}/game/*
  ${SOURCE_DIR}/board/* ${SOURCE_DIR}/wheel/* ${SOURCE_DIR}/ads/* ${SOURCE_DIR}/maker/* ${SOURCE_DIR}/screens/*
  ${SOURCE_DIR}/app/* ${SOURCE_DIR}/tools/*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp|inl)$")
foreach(file ${sources})
  layer_of("${file}" rank folder)
  if(rank EQUAL -1)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    layer_of("${included}" included_rank included_folder)
    if(included_rank EQUAL -1 OR included_folder STREQUAL folder)
      continue()
    endif()
    if(NOT included_rank LESS rank)
      list(APPEND faults "${file} includes ${included}: ${included_folder} is not below ${folder}")
    endif()
    string(FIND "${included}" "${SDL_BACKEND}/" sdl_at)
    if(sdl_at EQUAL 0 AND NOT folder IN_LIST SDL_USERS)
      string(FIND "${file}" "${SDL_BACKEND}/" own_at)
      if(NOT own_at EQUAL 0)
        list(APPEND faults "${file} includes ${included}: only app/ picks the window backend")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point up the layers:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layers: ${count} files, every include points down")
