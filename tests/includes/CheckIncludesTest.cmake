# The include check on small trees: each include against the layers is refused and named, and a
# tree that keeps to them passes. Run with -P: -DCHECK=<CheckIncludes.cmake> -DWORK=<scratch dir>
cmake_policy(VERSION 3.25)

function(write_tree root)
  file(REMOVE_RECURSE ${root})
  foreach(entry IN LISTS ARGN)
    string(REGEX MATCH "^([^=]*)=(.*)$" unused "${entry}")
    file(WRITE ${root}/${CMAKE_MATCH_1} "#include ${CMAKE_MATCH_2}\n")
  endforeach()
endfunction()

function(run_check root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DSTAMP=${root}/stamp -P ${CHECK}
                  RESULT_VARIABLE code ERROR_VARIABLE text OUTPUT_QUIET)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# Each refused include: where, what, in the words of the fault.
set(REFUSED
  "platform/controls/Control.cpp=\"platform/forms/Form.h\""
  "platform/controls/Button.cpp=\"platform/qt/QtHandle.h\""
  "platform/os/TestServices.cpp=\"platform/forms/UtilityWindow.h\""
  "platform/forms/Application.cpp=<QApplication>"
  "platform/graphics/Canvas.cpp=\"platform/controls/Control.h\""
  "platform/core/Component.cpp=\"platform/text/RtfReader.h\""
  "controls/board/BoardImage.cpp=\"platform/qt/QtBackend.h\""
  "app/MainForm.cpp=\"platform/qt/QtBackend.h\""
  # Inside a folder: the files that must not know each other.
  "controls/jumpers/TwoJumper.cpp=\"controls/jumpers/RadioPanel.h\""
  "controls/jumpers/ThreeJumper.h=\"controls/jumpers/RadioPanel.h\""
  "controls/jumpers/JumperBase.cpp=\"controls/jumpers/TwoJumper.h\""
  "controls/sheet/OptionStates.cpp=\"controls/jumpers/ThreeJumper.h\""
  "controls/sheet/BenchSheet.cpp=\"app/MainForm.h\""
  "app/GuideSheet.cpp=\"app/MainForm.h\""
  # Board view: files of one folder that must not know each other.
  "controls/board/PopupForm.cpp=\"controls/board/BoardHighlight.h\""
  "controls/board/BoardImage.h=\"controls/board/BoardHighlight.h\""
  "controls/board/PopupForm.h=\"controls/board/BoardImage.h\""
)
write_tree(${WORK}/refused ${REFUSED})
run_check(${WORK}/refused code text)
if(code EQUAL 0)
  message(FATAL_ERROR "a tree with includes against the layers passed")
endif()
foreach(entry IN LISTS REFUSED)
  string(REGEX MATCH "^([^=]*)=(.*)$" unused "${entry}")
  string(FIND "${text}" "${CMAKE_MATCH_1}: #include ${CMAKE_MATCH_2}" at)
  if(at LESS 0)
    message(FATAL_ERROR "not refused: ${CMAKE_MATCH_1} including ${CMAKE_MATCH_2}\n${text}")
  endif()
endforeach()

# What the layers allow: the model downwards, Qt in its backend, the backend's installer in main.
write_tree(${WORK}/allowed
  "platform/layout/LayoutLoader.cpp=\"platform/forms/Form.h\""
  "platform/forms/Form.cpp=\"platform/controls/WinControl.h\""
  "platform/controls/WinControl.cpp=\"platform/os/OsServices.h\""
  "platform/controls/RichEdit.cpp=\"platform/text/RtfReader.h\""
  "platform/qt/FormWindow.cpp=<QWidget>"
  "platform/qt/Startup.cpp=\"platform/forms/Application.h\""
  "platform/testing/TestEnvironment.cpp=<QApplication>"
  "controls/board/BoardImage.cpp=\"controls/jumpers/JumperBase.h\""
  # Board view: the circles know the board image and the popup; those know only the interfaces.
  "controls/board/BoardHighlight.cpp=\"controls/board/BoardImage.h\""
  "controls/board/BoardHighlight.h=\"controls/board/PopupOwner.h\""
  "controls/board/BoardImage.h=\"controls/board/MenuEntries.h\""
  "app/main.cpp=\"platform/qt/QtBackend.h\""
  "controls/jumpers/RadioPanel.cpp=\"controls/jumpers/TwoJumper.h\""
  "controls/jumpers/TwoJumper.cpp=\"controls/jumpers/TwoJumper.h\""
  "controls/sheet/OptionStates.cpp=\"controls/jumpers/JumperBase.h\""
  "app/SheetMenu.cpp=\"app/GuideSheet.h\""
  "app/GuideSheet.cpp=\"app/GuideSheet.h\""
)
run_check(${WORK}/allowed code text)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a tree that keeps to the layers was refused:\n${text}")
endif()
