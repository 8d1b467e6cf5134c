# Jet 4.0 database files made at build time.
#
#   tcm_jet_database(<source.json> <out.mdb>)
#
# Adds the custom command that writes the jetwrite source <source.json> (the format is described
# in tools/jetwrite/JsonSource.h) as the Jet 4.0 file <out.mdb>, its cipher fields enciphered
# with the build's key texts (jetwrite's own, from BuildSettings.h). The caller makes a custom
# target that depends on <out.mdb>, and whatever embeds or reads it depends on that.

function(tcm_jet_database source out)
  get_filename_component(folder ${out} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  get_filename_component(name ${out} NAME)
  add_custom_command(OUTPUT ${out}
    COMMAND jetwrite ${source} ${out}
    DEPENDS jetwrite ${source}
    COMMENT "Writing the Jet database ${name}" VERBATIM)
endfunction()
