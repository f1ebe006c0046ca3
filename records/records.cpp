// The records library; its parts live in the files of this folder.
