-- needs: art graphics
-- Whatever hostile scripts leave behind must also be safe to draw.

Game:SetResolution(320, 180, false)
Test:Require("robustness/HostileScripts.test")
