# Makes the failing self-extractors the picture archive tests embed, from the good one:
#   truncated.exe      the first half: cannot open its archive, unpacks nothing, exits 2;
#   damaged.exe        64 bytes of the packed pictures near the end zeroed: unpacks most
#                      pictures, then fails on the damaged ones and exits 2;
#   not-a-program.exe  plain text: cannot be started.
# Usage: cmake -DARCHIVE=<Images.exe> -DOUT=<folder> -P MakeBrokenArchives.cmake
file(MAKE_DIRECTORY ${OUT})
file(SIZE ${ARCHIVE} size)
math(EXPR half "${size} / 2")
execute_process(COMMAND head -c ${half} ${ARCHIVE} OUTPUT_FILE ${OUT}/truncated.exe COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${ARCHIVE} ${OUT}/damaged.exe)
# The archive's header (file names, sizes, checksums) is compressed and small; 20000 bytes
# before the end lie within the packed pictures.
math(EXPR at "${size} - 20000")
execute_process(COMMAND dd if=/dev/zero of=${OUT}/damaged.exe bs=1 seek=${at} count=64 conv=notrunc status=none
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUT}/not-a-program.exe "This is not a program.\n")
