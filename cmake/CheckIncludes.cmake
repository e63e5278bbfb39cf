# Refuses an include that runs against the direction of the layers. Run with -P:
#   -DROOT=<source dir> -DSTAMP=<file to touch when all is well>
# Each rule names a folder and the folders its files may include (besides their own). The first
# rule whose folder holds a file applies to it. Toolkit headers belong to platform/ alone.
cmake_policy(VERSION 3.25)
set(RULES
  "platform/core:"
  "platform/text:platform/core"
  "platform:platform"
  "driver:platform"
  "controls/jumpers:platform"
  "controls/board:platform,controls/jumpers"
  "controls/supporter:platform,driver,controls/jumpers,controls/board"
  "controls:platform,driver,controls"
  "app:platform,driver,controls"
)

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
     ${ROOT}/driver/*.h ${ROOT}/driver/*.cpp ${ROOT}/controls/*.h ${ROOT}/controls/*.cpp
     ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  set(allowed "")
  set(own "")
  foreach(rule IN LISTS RULES)
    string(REGEX MATCH "^([^:]*):(.*)$" unused "${rule}")
    set(folder "${CMAKE_MATCH_1}")
    string(FIND "${source}" "${folder}/" at)
    if(at EQUAL 0)
      set(own "${folder}")
      string(REPLACE "," ";" allowed "${CMAKE_MATCH_2}")
      break()
    endif()
  endforeach()
  file(STRINGS ${ROOT}/${source} includes REGEX "^#include [\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include <Q" AND NOT source MATCHES "^platform/")
      list(APPEND faults "${source}: ${line} (toolkit headers belong to platform/)")
    elseif(line MATCHES "^#include \"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      set(ok FALSE)
      foreach(folder IN LISTS own allowed)
        string(FIND "${target}" "${folder}/" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        list(APPEND faults "${source}: ${line} (${own}/ may include only itself and: ${allowed})")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the direction of the layers:\n  ${text}")
endif()
file(TOUCH ${STAMP})
