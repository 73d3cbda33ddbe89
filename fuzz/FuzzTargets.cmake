# The fuzz targets, each fuzz_<name>.cpp with its seed corpus in corpus/<name>.
set(HOURWICK_FUZZ_TARGETS total_reader settings_reader settings_apply spin_value log_append wave_file
    report_log run_record)
