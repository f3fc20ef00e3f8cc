# Bridge: Dun and the goose.
story 4

chapter 0
backdrop 10
narrator: There was one bridge in Bridge, and nobody was on it.
Tao left: Why is everyone going round by the ford?
Dou right: Shh! Please. She's just dropped off.
Wen left: Who has?
Dou: The General. She took the bridge a month ago. We've lost eleven hats.
Tao: I'm looking for a blue bowl.
Dou: Oh dear. It was on my windowsill. She took that too.
Wen: What manner of bandit is this?
Honk right: HONK.
narrator dim: It was white, knee-high, and had the eyes of a tax collector.
Tao: It's only a goose! Dun, just pick it... Dun?
Wen right: He was here a moment ago. He is not easy to mislay.
narrator dim: A small tree nearby was shaking. It had boots.
Tao: Dun, are you up that tree?
Dun right: Scouting.
Dou left: I'm Dou. I make the tofu. My shop's on this side, and my customers are on that.
Tao right: Then we'll help you carry it round. Coming, Dun?
Dun left: Few more things to scout.
narrator hide: The tree bent slowly over and set him on the ground.

chapter 1
backdrop 2
narrator: Dou's tofu was so soft that it could be bruised by a loud remark.
Dou right: You slide it into the bowl. Don't tell it what's happening.
Tao left: I've broken another one.
Wen right: Mine has become a beverage.
Dou left: It takes years. Please don't feel... Oh!
narrator dim: Dun had turned out twelve bowls, each as smooth as a pond.
Dou: How did you do that, with those hands?
Dun right: Everything's soft to me. Had to learn.
Dou: Everybody thinks it's weak, you know. But you can boil it all day.
Dun: Holds together.
Dou: Yes! Meat gives up long before.
Tao right: Did my granny have some?
Dou: She didn't say anything about the flavour. She said it felt like a kind word.
Honk right alone: Honk.
narrator dim: It came from a long way off. Dun did not move a hair.
Dou: There, you're quite calm.
narrator hide: He had squeezed the ladle into an interesting new shape.

chapter 2
backdrop 18
narrator: That night Dun sat up late, facing the bridge.
Tao left: I brought egg soup. You needn't tell me.
Dun right: Ten years a caravan guard. Wolves. Bandits. Never lost a box.
Tao: I believe it.
Dun: Last job. Bride's porcelain. Two hundred pieces. Farmyard.
Wen left: Ah.
Dun: It came from behind.
Tao: Where did it get you?
Dun: Behind.
Wen: And the porcelain?
Dun: Nine thousand pieces. Bride cried. Everyone else laughed.
Tao: So you left.
Dun: Big man's no use if he's scared. Walked till I saw a door fall down.
Tao: I didn't hire you for not being scared. I hired you because you stopped to help.
Wen right: I am frightened of nearly everything, and I am thought quite useful.
Dun left: Good soup.
narrator hide: He held the little cup in two fingers until it was cold.

chapter 3
backdrop 10
narrator: Wen believed that there was no dispute which could not be settled by reason.
Wen left: Madam, I come under a flag of truce.
Honk right: Honk.
Wen: The bridge is a public highway. I have the statute here.
Honk: Hhhhhh.
Wen: I had the statute here. Would you consider alternate Tuesdays?
narrator dim: The talks then moved rapidly along the bank and into a pond.
Tao right: My turn. Nobody's cross after shrimp balls.
Dou left: Do be careful. They bounce.
Tao: Here, General! Made this morning!
Honk left: Honk?
narrator dim: The goose looked at the food for a long moment. She did not leave her spot.
Tao: That's odd. She wants it. She's thin as a coat hanger.
Dou: She never goes down to graze. Not once, all month.
Wen right: She chased me precisely ten feet, and went back. The pond was my own idea.
Dun left: Ten feet. Every time?
narrator hide: He was still behind the tree. But he had begun to look like a man counting.

chapter 4
backdrop 10
narrator: The town had offered a reward, and the reward had been overheard.
Jin right: Stand aside! I shall have the bowl by noon and the goose by dinner!
Dou left: Oh, please don't hurt her. She's only horrible.
Jin: A net of gold thread. Armour by the Emperor's own tailor. What can go wrong?
Dun left: No armour at the back.
Jin: A Jin never shows his back. Charge!
Honk left: HONK HONK HONK.
narrator dim: It was over quickly, though not as quickly as Jin would have liked.
Wen right: I did not know that a man could be put in his own net.
Jin left: She has my hat. She is standing on it. Why is everybody laughing?
narrator dim: Everybody was, but one. Dun walked over and undid the knots.
Dun right: Hurts, after. The laughing.
Jin: I am quite used to... Yes. It does, rather.
Dun: Sit on a cold cushion. Have some tofu.
Jin: Why are you being kind? I am your enemy. I have had cards printed.
Dun: Been bitten.
Jin: In the same place?
narrator hide: The two men shook hands, and remained standing.

chapter 5
backdrop 1
narrator: Next morning, Dun asked for lessons.
Wen left: We proceed by degrees. This is the word "goose", written small.
Dun right: Fine.
Wen: This is a feather.
Dun: ...Fine.
Wen: And this is Tao, with a sock on her arm.
Tao right: Honk!
narrator dim: They helped him down from the dresser.
Dun left: No good. Still scared.
Dou right: I'm scared of customers. Every morning I think I'll be sick.
Dun: You open anyway.
Dou: Well, the beans are already soaked.
Dun: So it doesn't stop?
Dou: Oh, no. I just take it along with me. It carries the small bucket.
Wen: That is not in any of the philosophers.
Dun right: Should be.
narrator hide: That evening he stood eleven feet from the goose for a whole minute.

chapter 6
backdrop 10
narrator: Each dusk, Dun slid a bowl of greens across the last ten feet with a pole.
Honk right: Honk.
Dun left: Evening.
Honk: Hhh.
Dun: Know. Me too.
narrator dim: On the fifth night she stood up to eat, and he saw what she had been sitting on.
backdrop goods 8
narrator: Three eggs lay in a nest of eleven hats. Under the hats was something blue.
backdrop 10
Tao right: She isn't holding the bridge. She's holding the baby!
Dun: One guard. No relief. Thirty days.
Wen right: Against carts, dogs, and a man in gold armour.
Dun: Never lost an egg.
Tao: You sound as if you admire her.
Dun: Professional.
Tao: Then the bowl can wait till they hatch. I'm in no hurry to read it, anyway.
Dou left: Is it me, or has the river turned brown?
narrator hide: Far up in the hills, it had been raining for three days.

chapter 7
backdrop 18
narrator: The flood came at midnight, with whole trees in it.
Dou right: The water's over the steps! It'll be across the bridge in minutes!
Tao left: She won't leave them. She'll sit there and drown!
Wen right: The current would take any of us. It would need someone the weight of an ox.
narrator dim: They all tried very hard not to look at him.
Dun left: Knees have gone.
Tao right: You don't have to.
Dun: Beans are already soaked.
narrator dim: He waded out. At ten feet he stopped, and saluted.
Dun alone: Relief's here, General.
Honk right: HONK!
narrator dim: She bit him on the ear, the nose and the thumb. He let her finish.
Dun: Still scared. Lifting now.
narrator dim: He raised nest, goose and all, as if they were the softest tofu in the world.
Wen: The far steps have gone! And the near ones! Dun, you cannot get back!
Dun: Then I'll stand.
narrator hide: He put them on top of his head, and the river rose to his chest.

chapter 8
backdrop 18
narrator: It was a long night. The whole town came down to the bank with lanterns.
Tao left: Dun! Don't you dare fall asleep!
Dun right: Can't. She bites.
Dou left: He's so cold. Can't we get anything to him?
Jin right: I have a net. Gold thread, sixty feet. It is no good for geese.
Wen left: Unravel it! A line to the post, and a bucket on the line!
narrator dim: All night hot egg soup went out over the flood, one cup at a time.
Honk right: Honk?
Dun left: Not yours. Hen's.
Tao right: What's she doing? She's climbing down!
narrator dim: The General settled round his neck, and spread her wings over his ears.
Wen: I believe that he has been reclassified as an egg.
backdrop 10
narrator: At dawn the water fell. Dun walked ashore, and nobody laughed.
Dou right: You held together.
Dun: Count them.
Wen right: One, two, three. Not a crack.
Dun: Good. Going to faint now.
narrator hide: It took nine people to catch him, and there were plenty of volunteers.

chapter 9
backdrop 1 goods 8
narrator: The nest spent its last week by Dou's stove, under a very large guard.
Dou right: The town wants to name the bridge after you.
Dun left: It's got a name.
Dou: It's called Bridge.
Dun: Good name.
Dou: Will you come back this way? I could use somebody who understands tofu.
Dun: Yes.
Wen right aside: No hesitation, no subordinate clause. The man is a genius.
Honk left: Honk! Honk!
Tao right: Something's tapping! Quick, everyone!
Dun: Stand back. Give them room.
backdrop goods 7
narrator hide: There were three, and all of them thought that Dun was their aunt.
backdrop 10
narrator: When the last had tumbled out of it, Tao turned the bowl over.
Tao: "Me."
Wen left: "Tao, do not follow..." Tao, there is no full stop. It may be worn off, or...
Tao: "Do not follow me." It's quite clear, Wen.
Dun: Soup?
Tao: No, thanks. I'm not hungry.
narrator hide: She had never said that before. Even the goose was quiet.
