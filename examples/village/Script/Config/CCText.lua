-- The actor viewer runs the files of this folder; the game does not. These are its texts.

CCText = {noSuchActor = "There is no actor with the id %d."}
