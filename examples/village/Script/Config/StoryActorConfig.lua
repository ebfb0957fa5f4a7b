-- More sets: the casts of the stories.

StoryActorConfig = {Opening = {"Elder", "Knight"}}
