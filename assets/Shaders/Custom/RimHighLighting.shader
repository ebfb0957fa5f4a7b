{"extends": "RimHighLight2"}
