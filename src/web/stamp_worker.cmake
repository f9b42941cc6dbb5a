# Usage: cmake -DSITE=FOLDER -DWORKER=service_worker.js -P stamp_worker.cmake. Writes the page's
# worker, with its start files already written in, into the finished site with the site's version:
# a digest of the name and contents of every other file there, so that a build that changes
# anything at all gets a worker of its own.
cmake_minimum_required(VERSION 3.20)
foreach(variable SITE WORKER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stamp_worker.cmake needs -D${variable}=...")
  endif()
endforeach()

get_filename_component(SITE ${SITE} ABSOLUTE)
get_filename_component(name ${WORKER} NAME)
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${name})
if(NOT files)
  message(FATAL_ERROR "${SITE} holds nothing to give a version")
endif()
list(SORT files)
set(listing "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND listing "${digest} ${file}\n")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${WORKER} text)
string(REPLACE "@QUILLOP_SITE_VERSION@" ${version} text "${text}")
file(WRITE ${SITE}/${name} "${text}")
