// Holds the embedded data files; the data itself is added by the build.
