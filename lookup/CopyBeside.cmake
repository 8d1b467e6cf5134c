# cmake -DITEM=<file or folder> -DDEST=<folder> -P CopyBeside.cmake
# Replaces DEST/<name of ITEM> by a fresh copy of ITEM.
get_filename_component(name "${ITEM}" NAME)
file(REMOVE_RECURSE "${DEST}/${name}")
file(COPY "${ITEM}" DESTINATION "${DEST}")
