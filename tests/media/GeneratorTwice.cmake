# Runs the media generator twice into fresh folders and fails unless both
# runs wrote the same files, byte for byte.
# cmake -DGENERATOR=... -DARGS=... -DWORK=... -P GeneratorTwice.cmake

file(REMOVE_RECURSE ${WORK})
foreach(run first second)
  execute_process(COMMAND ${GENERATOR} --out ${WORK}/${run} ${ARGS} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the generator failed on its ${run} run")
  endif()
endforeach()

file(GLOB first RELATIVE ${WORK}/first ${WORK}/first/*)
file(GLOB second RELATIVE ${WORK}/second ${WORK}/second/*)
list(LENGTH first count)
if(NOT first STREQUAL second OR count LESS 258)
  message(FATAL_ERROR "the two runs wrote different sets of files")
endif()
foreach(name IN LISTS first)
  file(SHA256 "${WORK}/first/${name}" a)
  file(SHA256 "${WORK}/second/${name}" b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${name} differs between two runs")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "${count} files identical on both runs")
