# Bamboo: a monk teaches cooking for the other four senses.
story 9

chapter 0
backdrop 15
narrator: The bamboo closed over the road, and the world turned green and quiet.
Jin left: I don't like it. Nothing here has a price on it.
Kong right: You are just in time. The water is ready.
Tao left: Are you the cook? I need to learn how to...
Kong: First, the water.
Wen left: It is hot water.
Kong: Yes. I am rather pleased with it.
Tao: Master Kong, my granny can't taste any more.
Kong: Ah, the lady who threw the ladle. What did your water taste of?
Tao: Nothing.
Kong: And did you like it?
Tao: Well, yes. My hands were cold. And it made a nice noise, pouring.
Kong: A meal is a house with five doors. One is shut, and she is standing at it, kicking.
Tao: That's her.
Kong: You might go round and open the others.
Tao: How long will it take to learn?
Kong: Forty years. Or a month, if you do the washing-up.
Dun left: Something's eating the kitchen.
Kong: That is a neighbour. We shall come to him.

chapter 1
backdrop 15
narrator: For the first lesson, Master Kong tied a dishcloth over Tao's eyes.
Kong right: There is rice in these bamboo tubes, and they are in the fire. Tell me when.
Tao left: But I can't see them.
Kong: They cannot see you either. It is quite fair.
Tao: It's hissing. Now it's sort of muttering.
Wen right: I hear nothing at all.
Kong left: That is because you are saying so.
narrator dim: The muttering slowed. There was a tick, and a tiny sigh.
Tao right: Now!
Kong: Big one, would you open it?
narrator dim: Dun split the tube. It went off with a crack that rang through the whole grove.
Jin right: My mouth is watering. At a noise! I have been swindled!
Tao left: It's like Madam Shu's oil. And the crust on a flatbread.
Kong right: The ear is the first guest to arrive, and nobody offers it a seat.
Tao: Granny used to knock on loaves. She said they'd tell you if they were in.
Kong: Her hearing is still good?
Tao: She can hear you not washing your neck.
Kong: Then that is one door.
Wen left: Should I be writing this down?
Kong: If you like. The brush makes a pleasant sound.
narrator hide: Supper was very loud, and nobody said a word.

chapter 2
backdrop 15
narrator: Every morning, some of the bamboo tubes were missing. So was some of the wall.
Wen left: I have followed the crumbs. The culprit is large, and wearing a disguise.
Panda right: Mmf.
Jin left: It has two black eyes. It has done this before.
Kong right: This is Brother Round. He has been with us for nine years, and has taken no vows.
Tao left: He's tipped out all my rice! He's only eating the tube!
Kong: He eats one thing, fourteen hours a day. It tastes like a chair.
Tao: Poor creature.
Kong: Does he look poor?
narrator dim: The panda lay on his back. He chose a stick, admired it, and snapped it by his ear.
Panda left: Mmmmf.
Wen right: I have never been as happy as that about anything.
Dun left: Move over.
Panda right: Mf?
narrator dim: Dun lay down beside him, and was handed a stick.
Tao: How is it?
Dun right: Chair. Good, though.
Kong left: I studied under three great abbots, but I got most of it from him.
narrator hide: At dusk, it took some time to work out which one to bring indoors.

chapter 3
backdrop 2
narrator: The second lesson came wrapped in a lotus leaf.
Kong right: Steam it for an hour, and do not let the smell out. It is saving itself.
Tao left: But Granny's nose has nearly gone too. She had to ask about cinnamon.
Kong: Nearly is a great deal. A whisper will do, if it says your name.
Tao: I don't understand.
Kong: Scholar, open this one, close to your face.
Wen left: Lotus, mushroom, and... candle wax. Why, I am six. Mother is biting off a thread.
Kong: There is no wax in it. You brought that yourself.
Jin left: Let me. Oh. Wet dishcloth. How beautiful.
Dun right: Beans soaking.
Kong left: The nose is the back door. It does not need to open far. It is only used by family.
Tao right: So it needn't be strong. It has to be hers.
Kong: What did her happiest day smell of?
Tao: I don't know. She did bury twenty jars of wine, the day I was born.
Wen: Of which one remains.
Tao: A thousand miles away, under a cat.
Wen: I shall write tonight. I shall send it by the ox, and also, heaven help us, by Lark.
narrator hide: Master Kong ate the lesson, so that it should not be wasted.

chapter 4
backdrop 2
narrator: The third lesson was a cabbage.
Jin left: At last, something I can afford to be rude about.
Kong right: Take away the outside. More. Now prick the heart a hundred times, gently.
Tao left: It's just a little pale bud in a bowl.
Kong: And here is a broth that took two days to look like nothing.
Tao: Auntie Qing's kind! One bubble, then a think.
Kong: You have had good teachers. Pour from high up.
narrator dim: The broth came down. One leaf stirred, and another, and the cabbage opened like a lotus.
Wen left: Oh!
Dun right: Do it again.
Jin: I once covered an entire ox in gold leaf, and nobody said "Oh" like that.
Kong: What did they say?
Jin: "Why?"
Kong: The eye does not want to be impressed. It wants something to happen.
Tao: So it should cook right there in front of her. Bubbling, and changing colour.
Kong: That is three doors. You are getting draughty.
Panda left: Mmf.
narrator hide: Brother Round ate the chopsticks, and left the masterpiece.

chapter 5
backdrop 15
narrator: For the fourth lesson, Master Kong sat down and pointed at Dun.
Kong right: He knows this one better than I do.
Dun left: Me?
Kong: Tell her about tofu.
Dun: Soft. Then something crunchy. Then soft's softer.
Tao right: Go on.
Dun: Hot bowl, cold day. Heavy spoon. Noodle that fights a bit.
Wen right: This is practically a lecture.
Dun: Green pepper buzzes. That's not taste. That's touch.
Tao: But she ate ninety-four of those and didn't notice!
Dun: Red ones. Asked the doctor. Never tried the green.
Tao: Dun! How long have you known all this?
Dun: Always. Eat slowly.
Tao: Why did you never say?
Dun: Mouth was full.
Kong: It is the finest sermon that has been preached here. I shall have it carved.
Tao left: Dou's tofu, Ferry fish, shrimp balls that bounce... She said it felt like a kind word!
narrator hide: Tao began a list. Dun went to lie down, having used up a year's talk.

chapter 6
backdrop 15
narrator: Jin had asked for a lesson of his own, and had been given a broom.
Jin left: I have swept this path for nine days. The leaves keep coming back.
Kong right: Yes. They are very loyal.
Jin: I could have it roofed. I could have the whole forest varnished.
Kong: And then what would you do in the mornings?
Jin: Master, I will be frank. How much for peace of mind?
Kong: What have you got?
Jin: Forty restaurants, a barge on a sandbank, and a sedan chair.
Kong: That is a good deal to carry up a hill.
Jin: I don't carry it. I have bearers.
Kong: What are their names?
narrator dim: Jin opened his mouth. After a time a leaf went into it.
Jin: I shall be back shortly.
narrator dim: He was gone all afternoon. There was laughter, some of it his.
Jin: Big Wu, Little Wu, Peng and Dumpling. Peng has a bad shoulder, and a daughter!
Kong: And where are they now?
Jin: I have sent them home for New Year, on full pay. I shall walk. Is it difficult?
Kong: One foot, and then, when you are ready, the other.
narrator hide: Brother Round moved into the sedan chair, and was very well suited to it.

chapter 7
backdrop 18
narrator: On the last night, Tao counted on her fingers, and was troubled.
Tao left: Ear, nose, eye, hand. And taste is the one that's shut. So that's all five.
Kong right: Did I say five? I am bad at houses. There is also the roof.
Tao: What's the roof?
Kong: You tell me. What did you do for the noodle cooks?
Tao: Got them to one table.
Kong: The captain? The scholar's mother? The little girl?
Tao: Got her to sit down. Got him to pour. Sawed up the... It's always the same thing.
Kong: And the man who likes edges?
Tao: I only noticed him.
Kong: He has been hunting your family's secret for a thousand miles. Shall we tell him?
Tao: "A fire, with somebody glad to see you." But she told me that when I was four!
Kong: It is often the way. People give away what they need, and then cannot find it.
Tao: Then I've just got to give it back.
Kong: She will throw things.
Tao: I know. I'll bring Dun.
Kong: I have nothing more to teach you. There is still some washing-up.
narrator hide: She did it slowly, and listened to the plates.

chapter 8
backdrop 15
narrator: There was an examination after all. Wen offered to be sick for her.
Kong right: I have chewed the numbing root. Until noon I could not taste a boot. Cook.
Tao left: Come and sit here, out of the wind. You've been on your feet since four.
Kong: That is not cooking.
Tao: Yes it is. Dun, the bamboo.
narrator dim: Crack, went the rice. The lotus leaf breathed out. The cabbage opened.
Tao: I've left the burnt bit on the bottom. You always scrape the pot when you think we've gone.
Kong: I had hoped that was between myself and heaven.
Tao: And we're all having some too. Budge up, Brother Round.
Panda right: Mf.
narrator dim: The old monk ate to the last grain, and sat looking into the bowl.
Wen left: Well, sir? How was it?
Kong: I have no idea. May I have some more?
Tao: Is that a pass?
Kong: Look what you have served it in. I have been leaving it by your elbow for a month.
narrator hide: It was blue. She had washed it up thirty times.

chapter 9
backdrop 15
narrator: They set out all ten bowls in a row on the temple step.
Wen left: "Tao, do not follow me without a good warm..."
Dun right: Heart.
Jin left: Welcome. Embrace. I have a coin on "embrace".
Tao right: Here goes. A thousand miles, and the last word of Granny's wisdom is...
backdrop goods 3
narrator hide: "Coat."
backdrop 15
Wen: There is a full stop.
Jin right: COAT?
Tao left: "Do not follow me without a good warm coat." Oh, that's her. That's her exactly!
Wen right: She might have said that she loved you.
Tao: She just did.
Kong right: She went up to Ember, above the snow line. She said she wanted somewhere with no cooking.
Tao: Is there any?
Kong: It is the hot pot capital of the world. She has a poor sense of geography.
Dun left: Anybody bring a coat?
narrator hide: Nobody had. Far above them, it began to snow.
