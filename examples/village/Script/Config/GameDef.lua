-- The actor viewer's constants.

GameDef = {facingCamera = 180, firstConfig = "Village"}
