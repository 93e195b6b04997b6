# One fuzz target's ctest case: every kept regression input once, then RUNS inputs mutated from
# the seed corpus with a fixed seed. New inputs go to SCRATCH (emptied first), never to the
# corpus in the source tree. Fails on any crash, leak, hang or sanitizer report.
# The targets' temporary content folders go beside it, so a run that breaks leaves none in /tmp.
file(REMOVE_RECURSE ${SCRATCH} ${SCRATCH}.tmp)
file(MAKE_DIRECTORY ${SCRATCH} ${SCRATCH}.tmp)
set(ENV{TMPDIR} ${SCRATCH}.tmp)

file(GLOB kept LIST_DIRECTORIES false ${REGRESSIONS}/*)
if(kept)
  execute_process(COMMAND ${TARGET} ${kept} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a kept regression input of ${TARGET} fails again (exit ${result})")
  endif()
endif()

set(options -runs=${RUNS} -seed=1 -timeout=25 -artifact_prefix=${SCRATCH}/ -print_final_stats=1)
if(DICTIONARY)
  list(APPEND options -dict=${DICTIONARY})
endif()
execute_process(COMMAND ${TARGET} ${options} ${SCRATCH} ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TARGET} failed (exit ${result}); the input that broke it is in the working folder")
endif()
