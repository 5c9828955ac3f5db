# Lays out a program folder: the sub-folders the program expects beside its executable, the round-end
# sound, and an empty shortcuts.ini (no function key bound) when the folder has none. A shortcuts.ini
# that is there is never touched, so an official's own bindings survive every rebuild.
#
# Run as a script: cmake -DPROGRAM_DIR=<folder> -DSOURCE_DIR=<project folder> -P LayOutProgramFolder.cmake
# The build runs it for its program folder on every build; the tests run it on folders of their own.
cmake_minimum_required(VERSION 3.25)
if(NOT PROGRAM_DIR OR NOT SOURCE_DIR)
  message(FATAL_ERROR "LayOutProgramFolder.cmake needs PROGRAM_DIR and SOURCE_DIR")
endif()

set(subfolders SparringProfiles ASCII_Profiles Controller_Profiles matchhistory matchhistory/CurrentMatch
    BracketedSparring BracketedForms ScoredForms FormsProfiles formshistory Logo sounds Documents)
foreach(dir IN LISTS subfolders)
  file(MAKE_DIRECTORY "${PROGRAM_DIR}/${dir}")
endforeach()

file(COPY_FILE "${SOURCE_DIR}/resources/end_of_round.wav" "${PROGRAM_DIR}/sounds/end_of_round.wav" ONLY_IF_DIFFERENT)

# The shortcut setup window writes a file with no line when no key is bound; Start Match reads such a
# file without a message.
if(NOT EXISTS "${PROGRAM_DIR}/shortcuts.ini")
  file(WRITE "${PROGRAM_DIR}/shortcuts.ini" "")
endif()
