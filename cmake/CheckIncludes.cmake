# Refuses an include that runs against the direction of the layers. Run with -P:
#   -DROOT=<source dir> -DSTAMP=<file to touch when all is well>
# Each rule names a folder (or one file) and the folders (or files) its files may include besides
# their own. The first rule whose folder holds a file applies to it. The sub-folders of platform/
# other than qt/ and testing/ are the model: they form a graph without cycles and include nothing of
# the toolkit, which platform/qt/ alone realises; above platform/, only the program's main installs it.
cmake_policy(VERSION 3.25)
set(MODEL platform/core,platform/text,platform/graphics,platform/os,platform/controls,platform/forms,platform/layout)
set(RULES
  "platform/core:"
  "platform/text:platform/core"
  "platform/graphics:platform/core"
  "platform/os:platform/core"
  "platform/controls:platform/core,platform/graphics,platform/os,platform/text"
  "platform/forms:platform/core,platform/graphics,platform/os,platform/controls"
  "platform/layout:platform/core,platform/graphics,platform/os,platform/text,platform/controls,platform/forms"
  "platform/qt:platform"
  "platform/testing:platform"
  "driver:${MODEL}"
  "controls/jumpers:${MODEL}"
  "controls/board:${MODEL},controls/jumpers"
  "controls/supporter:${MODEL},driver,controls/jumpers,controls/board"
  "controls/sheet:${MODEL},driver,controls/jumpers,controls/board,controls/supporter"
  "controls:${MODEL},driver,controls"
  "app/main.cpp:${MODEL},driver,controls,app,platform/qt/QtBackend.h"
  "app:${MODEL},driver,controls"
)
# Files the layers allow to meet but that must not know each other, so that no cycle forms inside a
# folder: "<folder, or file without its extension>:<what its files must not include>". The jumpers
# hear nothing of the panel that groups them (it hears them through the jumper base's hook); the
# sheet reads any jumper through the jumper base (and, by the layers, knows nothing of app/); the
# program's sheet takes a form factory rather than the main window that offers the sheet. The
# supporter's windows are given what they show and know nothing of the supporter.
set(APART
  "controls/jumpers/JumperBase:controls/jumpers/RadioPanel.h,controls/jumpers/TwoJumper.h,controls/jumpers/ThreeJumper.h"
  "controls/jumpers/TwoJumper:controls/jumpers/RadioPanel.h,controls/jumpers/ThreeJumper.h"
  "controls/jumpers/ThreeJumper:controls/jumpers/RadioPanel.h,controls/jumpers/TwoJumper.h"
  "controls/sheet:controls/jumpers/TwoJumper.h,controls/jumpers/ThreeJumper.h"
  "app/GuideSheet:app/MainForm.h"
  "controls/supporter/HelpForm:controls/supporter/SetupSupporter.h"
  "controls/supporter/TechForm:controls/supporter/SetupSupporter.h"
  "controls/supporter/PCIForm:controls/supporter/SetupSupporter.h"
)
# Board view: files of one folder that must not know each other, so that the board image, its
# circles and their popup form no cycle. "<file without extension>:<headers it may not include>".
set(APART_BOARD
  "controls/board/BoardImage:controls/board/BoardHighlight.h,controls/board/PopupForm.h"
  "controls/board/PopupForm:controls/board/BoardHighlight.h,controls/board/BoardImage.h"
  "controls/board/MenuEntries:controls/board/BoardHighlight.h,controls/board/BoardImage.h,controls/board/PopupForm.h"
  "controls/board/BoardCircle:controls/board/BoardHighlight.h,controls/board/BoardImage.h,controls/board/PopupForm.h"
  "controls/board/PopupOwner:controls/board/BoardHighlight.h,controls/board/BoardImage.h,controls/board/PopupForm.h"
)
list(APPEND APART ${APART_BOARD})
# Toolkit headers belong to the backend and to the tests' start-up with it.
set(TOOLKIT_FOLDERS "^platform/(qt|testing)/")

# Whether path is the folder or file named, or lies under that folder.
function(path_under path name result)
  string(FIND "${path}" "${name}/" at)
  if(path STREQUAL name OR at EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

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
    string(REPLACE "," ";" list "${CMAKE_MATCH_2}")
    path_under("${source}" "${folder}" under)
    if(under)
      set(own "${folder}")
      set(allowed "${list}")
      break()
    endif()
  endforeach()
  file(STRINGS ${ROOT}/${source} includes REGEX "^#include [\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include <Q" AND NOT source MATCHES "${TOOLKIT_FOLDERS}")
      list(APPEND faults "${source}: ${line} (toolkit headers belong to platform/qt/)")
    elseif(line MATCHES "^#include \"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      set(ok FALSE)
      foreach(folder IN LISTS own allowed)
        path_under("${target}" "${folder}" under)
        if(under)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        list(JOIN allowed ", " names)
        list(APPEND faults "${source}: ${line} (${own} may include only itself and: ${names})")
      endif()
      string(REGEX REPLACE "\\.[^./]*$" "" stem "${source}")
      foreach(rule IN LISTS APART)
        string(REGEX MATCH "^([^:]*):(.*)$" unused "${rule}")
        set(holder "${CMAKE_MATCH_1}")
        string(REPLACE "," ";" refused "${CMAKE_MATCH_2}")
        path_under("${stem}" "${holder}" under)
        if(NOT under)
          continue()
        endif()
        foreach(name IN LISTS refused)
          path_under("${target}" "${name}" hit)
          if(hit AND NOT source STREQUAL target)
            list(APPEND faults "${source}: ${line} (${holder} must not know ${name})")
          endif()
        endforeach()
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the direction of the layers:\n  ${text}")
endif()
file(TOUCH ${STAMP})
