# Ferry: an angler without a hook, and the captain who never stops.
story 2

chapter 0
backdrop 8
narrator: The river was a mile wide, and there was one way over it.
Yu right: Aboard or ashore! I leave in ten! Nine! Two!
Tao left: Wait! Did an old lady leave a blue bowl with you?
Yu: Bailing with it now! Best bailer I ever had!
Wen left: Might we see the underside?
Yu: Stop bailing, we sink! Ask me when I'm free!
Tao: When are you free?
Yu: Never have been! Cast off!
narrator dim: The ferry left. The conversation went with it.
Wen: Twenty crossings a day. She is ashore for eleven seconds at a time.
Dun right: Cookshop's empty.
Tao: And all those people waiting, with nothing to do but be hungry.
Wen right: I know that look. I shall go and find the broom.
Tao: We'll need fish. Who's that on the rock?
Dun: Thought it was a heron.
narrator hide: The heron raised its hat.

chapter 1
backdrop 8
narrator: Old Lu had fished from the same rock for twenty years.
Tao left: Good morning! We'll buy whatever you catch.
Lu right: That is kind. It will not cost you much.
Tao: What do you usually get?
Lu: Damp.
Wen left: But in twenty years, sir, surely something?
Lu: A carp leaned on the line once. I think it was tired.
narrator dim: Dun lifted the line out of the water. It ended in a neat little bow.
Dun left: No hook.
Lu: It might hurt somebody.
Yu right: Morning, Lu! Any luck?
Lu left: Not yet, Captain.
narrator dim: He watched the ferry all the way over, and all the way back.
Tao right: Oh. It isn't the fish.
Lu: She says it twenty times a day. I have never once been tired of it.
Wen right aside: Here we go again. And I have only just dried out.

chapter 2
backdrop 2
narrator: Tao bought her fish from a boy with a hook, and sent for Lu.
Tao left: I've learned my lesson. I won't say it for you. I'll only warm the plate.
Lu right: It is a matter of time, you see. I speak rather slowly.
Wen left: You have eleven seconds. Let us hear it.
Lu: Captain. When I consider the river. And how it goes along. As it does...
Wen: She is in midstream.
Lu: I had not reached the verb.
Tao: Then she'll have to stop longer. What does she eat?
Lu: A cold bun, at the tiller. It grieves me.
Tao: Nobody can hurry a fish. There are bones!
backdrop 8
narrator: At noon, a steamed carp in ginger sauce was waiting on the jetty.
Yu right: For me? Handsome of you!
narrator dim: There was a noise like a rope running out.
Yu: Lovely! Cast off!
Dun left: Nine seconds.
Tao right: She's left the skeleton. It's still warm. It looks surprised.
Lu left: Is she not magnificent?
Wen right: She is certainly efficient.

chapter 3
backdrop 3
narrator: If Lu could not say it, Wen thought, he could post it.
Wen left: I shall merely hold the brush. The words must be yours.
Lu right: "Dear Captain. I hope you are well."
Wen: Good. And now, the fire! The storm!
Lu: "I am also well."
Wen: Sir, what do you feel when her boat comes in?
Lu: That the bank has been put back where it belongs.
Wen: ...I studied poetry for sixteen years. I should like a moment.
backdrop 8
narrator: The letter needed only to travel forty feet.
Lark right: Post? I'm post! Where to?
Tao left: That boat. That one there. You can touch it from here.
Lark: Easy! I know a short cut!
narrator dim: She set off inland.
Tao: Lark! LARK!
Wen right: It was the only copy.
Lu left: Never mind. It is a relief, in a way, to have it travelling.
Dun right: She's over the hill.
Lu: Then it has gone further than I ever did.
narrator hide: The ferry came in. "Any luck?" "Not yet, Captain."

chapter 4
backdrop 8
narrator: Tao took a plate of cold noodles aboard, and paid for a round trip.
Tao left: Sesame and cucumber. You can eat them with one hand.
Yu right: Clever! Duck!
Tao: No, just sesame. Ow.
Yu: That's the boom! What's the old heron up to? He's changed his hat.
Tao: You noticed?
Yu: I steer by him! Line up Lu with the pagoda, you miss the sandbank!
Tao: Is that all he is? A landmark?
Yu: Don't say "all". A landmark's the thing that's there.
Tao: Why don't you ever stop, Captain?
Yu: Stopped once. Had a nap. The doctor was waiting on the wrong bank.
Tao: Did somebody...?
Yu: No, she had twins and they're both fat. But it might have been!
Tao: That was twenty years ago.
Yu: And nobody's waited since! Mind your head!
narrator hide: Tao came ashore with a bump, and something to think about.

chapter 5
backdrop 8
narrator: Something enormous and shiny came round the bend.
Jin right: Behold, the Golden Barge! Forty oars! Cushions!
Wen left: He has bought a navy.
Jin: I shall carry everyone free until that woman sells me her bailer.
Yu left: You're drawing six feet, you gilded bathtub! Keep left of the heron!
Jin: I do not take directions from poultry. Full ahead!
narrator dim: There was a long, soft, expensive crunch.
Dun left: Sandbank.
Jin: I meant to stop here. I am admiring the view.
Tao left: How long will you be admiring it?
Yu right: Till the autumn floods, I'd say!
Jin left: Does anybody deliver?
Tao right: Pork and rice, by ferry. It's extra.
Wen: Tao, his forty oarsmen have come ashore. They want work.
Tao: Forty people who can row, and a captain who needs an evening off.
Dun: She won't take it.
Tao: No. Not until there's something she'd rather do.

chapter 6
backdrop 2
narrator: It was Lu who knew the braised pork. He had the patience for it.
Lu left: Sugar first, until it is the colour of a good evening. Then the pork.
Tao right: And then?
Lu: Then we leave it alone.
Tao: I'll just give it a stir.
Lu: No.
Tao: A little look?
Lu: Your grandmother sat on her hands too. On that very stool.
Tao: You cooked this for Granny?
Lu: She asked if it was as sweet as it used to be. I thought it an odd question.
narrator dim: Three hours went by. The pork trembled when they looked at it.
Tao: It's perfect. But Lu, what if you'd left it for twenty years?
Lu: Why, it would be quite dried... Ah.
Tao: Slow is lovely. But somebody has to take off the lid.
Lu: Tomorrow, then. I shall wear the other hat.
narrator hide: He stayed up all night cooking it for her, and caught a dreadful cold.

chapter 7
backdrop 8
narrator: In the morning, for the first time in twenty years, the rock was bare.
Yu right: Morning, Lu! Any... Where is he?
Wen left: In bed, Captain, with a fever and three quilts.
Yu: Oh. Right. Well. Cast off.
Dun left: Rope's still tied.
Yu: I know it's tied! I'm testing it!
narrator dim: She crossed the river in the shape of a question mark.
Tao left: She's never been late before.
Yu: Has he got a hot brick? He won't ask for one. He never asks for anything.
Tao: You could go and see. It's fifty steps.
Yu: There's people waiting.
Wen: That was fourteen seconds. A record.
backdrop 3
Lu right: Did she... atchoo... say anything?
Tao: She said you need a brick.
narrator hide: Lu held the brick all afternoon as if it were a bouquet.

chapter 8
backdrop 18
narrator: That night a fog came down, with the last ferry still out in it.
Yu right alone: Ahoy! I can't see the bank! Which way's the sandbar?
Wen left alone: Every lantern is lit, and she cannot see one.
Dun right: THIS WAY.
Wen: It echoes from both sides. You are making it worse, magnificently.
narrator dim: A heap of quilts shuffled past them, carrying a pot.
Tao right: Lu! You should be in bed!
Lu left: The wind is off the shore. I am going to take off the lid.
narrator dim: He sat down on his rock. The smell of braised pork rolled out over the water.
Yu: Sugar... soy... That's Lu! Two points to starboard!
narrator dim: The ferry nosed out of the fog and touched the jetty like a kiss.
Yu: You daft old bird! You'll catch your death!
Lu: It would be the first thing I ever caught. Captain, will you marry me?
Wen right: Four seconds!
Yu left: Ask me slowly. I'm stopping.
narrator hide: It took him until sunrise. She did not interrupt once.

chapter 9
backdrop 8
narrator: The wedding lasted a whole day. Forty oarsmen ran the ferry.
Yu right: Had the leak mended, too. Seems you can, if you stop.
Tao left: Then you won't need the bailer?
Yu: Take it! The old lady said I'd hand it over when I'd learned to sit down.
backdrop goods 3
narrator: The bowl smelled of river. The word was still sharp.
backdrop 8
Tao: "Not."
Wen right: "Tao, do not". Oh dear. It was going so well.
Dun left: Do not worry.
Tao right: Yes. That'll be it. Or "do not rush the beef".
Lu left: She took the boat for Canal. She wished to drink the tea there once more.
Wen: Canal? Must it be Canal? There are so many other places.
Tao left: Wen, you've gone the colour of tofu.
Yu: Hey, Lu! Any luck?
Lu: Yes, Captain.
Jin right alone: Hello? Congratulations! Is there cake? I am still on the sandbank!
narrator hide: They sent him a slice, by ferry. It was extra.
