// The mail library; its parts live in the files of this folder.
