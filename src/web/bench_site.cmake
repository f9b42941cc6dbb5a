# Usage: cmake -DSITE=FOLDER -DBENCH_SITE=FOLDER -DWORKER=service_worker.js -DGZIP=gzip
#        -DBROTLI=brotli -P bench_site.cmake
# Puts the bench's site together around its own quillop.js and quillop.wasm, which its link left
# in BENCH_SITE: every other file as the player's site has it, the gzip and brotli copies of its
# own two, and its worker stamped with its own version.
cmake_minimum_required(VERSION 3.21)
foreach(variable SITE BENCH_SITE WORKER GZIP BROTLI)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "bench_site.cmake needs -D${variable}=...")
  endif()
endforeach()

get_filename_component(worker ${WORKER} NAME)
set(own quillop.js quillop.wasm)
set(made ${own} quillop.js.gz quillop.wasm.gz quillop.js.br quillop.wasm.br ${worker})

# What a former build left that the player's site no longer has goes.
file(GLOB_RECURSE shared RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM shared ${made})
file(GLOB_RECURSE present RELATIVE ${BENCH_SITE} ${BENCH_SITE}/*)
list(REMOVE_ITEM present ${made} ${shared})
foreach(file ${present})
  file(REMOVE ${BENCH_SITE}/${file})
endforeach()

foreach(file ${shared})
  get_filename_component(folder ${BENCH_SITE}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${SITE}/${file} ${BENCH_SITE}/${file} ONLY_IF_DIFFERENT)
endforeach()
foreach(file ${own})
  execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${BENCH_SITE}/${file}
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} --best --keep --force --no-copy-stat ${BENCH_SITE}/${file}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DSITE=${BENCH_SITE} -DWORKER=${WORKER}
                        -P ${CMAKE_CURRENT_LIST_DIR}/stamp_worker.cmake
                COMMAND_ERROR_IS_FATAL ANY)
